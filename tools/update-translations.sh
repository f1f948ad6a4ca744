#!/usr/bin/env bash
# Collects the translatable texts of QXRemote into its .ts file. Run it after
# changing user-visible strings, then fill in the Russian texts.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
QT_SELECT=qt5 "$LUPDATE" -locations relative -no-obsolete remote -ts remote/resources/QXRemote_ru.ts
# The Y.1564 page keeps its English texts in both languages: its context
# stays out of the translation.
python3 - remote/resources/QXRemote_ru.ts <<'PY'
import re, sys
path = sys.argv[1]
with open(path, encoding='utf-8') as f:
    text = f.read()
text = re.sub(r'<context>\s*<name>Y1564Form</name>.*?</context>\s*', '', text, flags=re.S)
with open(path, 'w', encoding='utf-8') as f:
    f.write(text)
PY
