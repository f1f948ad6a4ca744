#!/usr/bin/env bash
# Collects the translatable texts of QXRemote and of qxup into their .ts files. Run it after
# changing user-visible strings, then fill in the Russian texts.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
QT_SELECT=qt5 "$LUPDATE" -locations relative -no-obsolete remote -ts remote/resources/QXRemote_ru.ts
# qxup has a translation of its own.
QT_SELECT=qt5 "$LUPDATE" -locations relative -no-obsolete updater -ts updater/qxup_ru.ts
