#!/usr/bin/env python3
"""Fills Russian texts into remote/resources/QXRemote_ru.ts.

Usage: tools/ts_fill.py ENTRIES [TS]
ENTRIES holds one entry per line: context<TAB>source<TAB>translation, with
"\\n" standing for a line break. Messages already translated are kept unless
the entry differs; unfinished messages that no entry names are listed.
"""
import sys
import xml.etree.ElementTree as ET

def unescape(s):
    return s.replace('\\n', '\n')

def main():
    entries_path = sys.argv[1]
    ts_path = sys.argv[2] if len(sys.argv) > 2 else 'remote/resources/QXRemote_ru.ts'
    entries = {}
    with open(entries_path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            ctx, src, tr = line.split('\t')
            entries[(ctx, unescape(src))] = unescape(tr)
    tree = ET.parse(ts_path)
    missing = []
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for msg in context.iter('message'):
            src = msg.findtext('source')
            tr = msg.find('translation')
            key = (name, src)
            if key in entries:
                tr.text = entries[key]
                tr.attrib.pop('type', None)
            elif tr.get('type') == 'unfinished' or not tr.text:
                missing.append(key)
    tree.write(ts_path, encoding='utf-8', xml_declaration=True)
    # Keep the DOCTYPE line lrelease and linguist expect.
    with open(ts_path, encoding='utf-8') as f:
        text = f.read()
    # Write it the way lupdate does, so the two tools do not fight over quotes.
    text = text.replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>', 1)
    text = text.replace(' />', '/>')
    if '<!DOCTYPE TS>' not in text:
        text = text.replace("?>\n", "?>\n<!DOCTYPE TS>\n", 1)
    with open(ts_path, 'w', encoding='utf-8') as f:
        f.write(text)
    for ctx, src in missing:
        print('unfinished: %s: %r' % (ctx, src))
    return 0

if __name__ == '__main__':
    sys.exit(main())
