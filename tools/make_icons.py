#!/usr/bin/env python3
"""Draws QXRemote's icons and pictures into remote/resources, and qxup's into updater.

Builds the small Qt program tools/makeicons/makeicons.cpp with g++ and
pkg-config (Qt5Gui) in a temporary folder and runs it headless. Run it after
changing a drawing; the PNGs are kept in the source tree.

Usage: tools/make_icons.py [OUTPUT_DIR]
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'remote', 'resources')
    src = os.path.join(ROOT, 'tools', 'makeicons', 'makeicons.cpp')
    flags = subprocess.check_output(['pkg-config', '--cflags', '--libs', 'Qt5Gui']).decode().split()
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, 'makeicons')
        subprocess.check_call(['g++', '-std=c++17', '-O1', '-fPIC', '-Wall', '-Wextra', src, '-o', exe] + flags)
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        env.setdefault('XDG_RUNTIME_DIR', tmp)
        subprocess.check_call([exe, out], env=env)
        if len(sys.argv) <= 1:
            subprocess.check_call([exe, os.path.join(ROOT, 'updater'), 'updater'], env=env)
    return 0


if __name__ == '__main__':
    sys.exit(main())
