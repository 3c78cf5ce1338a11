#!/usr/bin/env python3
"""Every C++ source of the tree is built: each *.cpp is named in a CMakeLists.txt of its own folder
or of a folder above it (sources are listed explicitly, so a file left out of its list would
silently not be compiled, and its tests would not run). Prints each unlisted file; exits 1."""
import os
import re
import sys

SKIP = ('build', '.git')


def main(top):
    lists = {}
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = [d for d in dirnames if not d.startswith(SKIP)]
        if 'CMakeLists.txt' in filenames:
            with open(os.path.join(dirpath, 'CMakeLists.txt'), encoding='utf-8') as f:
                lists[os.path.relpath(dirpath, top)] = f.read()
    missing = []
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = [d for d in dirnames if not d.startswith(SKIP)]
        for name in filenames:
            if not name.endswith('.cpp'):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), top)
            found = False
            folder = os.path.dirname(rel)
            while True:
                text = lists.get(folder or '.')
                if text is not None:
                    tail = os.path.relpath(rel, folder or '.')
                    # the path as written below that folder, or its name in a foreach/glob-free list
                    if re.search(r'(^|[\s"/])' + re.escape(tail) + r'($|[\s")])', text, re.M):
                        found = True
                        break
                if not folder:
                    break
                folder = os.path.dirname(folder)
            if not found:
                missing.append(rel)
    for m in sorted(missing):
        print(f'{m}: not listed in any CMakeLists.txt')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else '.'))
