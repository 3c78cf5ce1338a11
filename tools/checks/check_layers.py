#!/usr/bin/env python3
"""Checks every #include "..." of the tree against the layers the laboratory allows.

Each include is resolved to the file it names (the including file's own folder first, then the
public include folders and the private source folders of the libraries), and the library that
holds that file must be one the including folder may use. Prints each violation and exits 1.
"""
import os
import re
import sys

# Public include roots: <root> -> the library they belong to.
PUBLIC = {
    'platform/include': 'platform',
    'ticktimer/include': 'ticktimer',
    'hostlink/include': 'hostlink',
    'scenekit/include': 'scenekit',
    'modules/registry/include': 'registry',
    'modules/valueboxes/include': 'valueboxes',
    'simcontrol/include': 'simcontrol',
    'problem/include': 'problem',
    'movietoolbox/include': 'movietoolbox',
    'tools/simshot/testing': 'simshot_testing',
    'tests/support': 'test_support',
}
# Private roots: seen by the library itself and, where marked, by the tests of others.
PRIVATE = {
    'platform/src': 'platform_internal',
    'scenekit/src': 'scenekit_internal',
}

BELOW_SCENEKIT = {'platform', 'ticktimer', 'hostlink'}
# What every test, benchmark and fuzz target may include besides its library's own layers.
TESTING = {'platform_internal', 'test_support'}
SIMULATION = BELOW_SCENEKIT | {'scenekit', 'registry', 'valueboxes', 'extensions'}

# Folder prefix -> what its sources may include (besides their own folder), and what its tests
# may include on top of that. The longest matching prefix decides.
RULES = {
    'platform': ({'platform', 'platform_internal'}, {'test_support'}),
    'ticktimer': ({'platform', 'ticktimer'}, TESTING),
    'hostlink': ({'platform', 'hostlink'}, TESTING),
    'scenekit': (BELOW_SCENEKIT | {'scenekit', 'scenekit_internal'}, TESTING),
    'extensions': (SIMULATION, TESTING | {'simshot_testing'}),
    'modules': (SIMULATION, TESTING | {'simshot_testing'}),
    'modules/testing': (SIMULATION | TESTING | {'simshot_testing'}, set()),
    'simcontrol': ({'platform', 'ticktimer', 'hostlink', 'simcontrol'},
                   TESTING | {'scenekit', 'registry'}),
    'problem': ({'platform', 'hostlink', 'problem'}, TESTING),
    'movietoolbox': ({'platform', 'movietoolbox'}, TESTING),
    'labdesk': ({'platform', 'hostlink', 'simcontrol', 'problem', 'movietoolbox'}, TESTING),
    'lab': ({'platform'}, TESTING),
    'tools/simshot': (BELOW_SCENEKIT | {'scenekit', 'simshot_testing'}, TESTING),
    # What module tests use to run simshot; a test support of its own.
    'tools/simshot/testing': (BELOW_SCENEKIT | {'scenekit', 'simshot_testing', 'test_support'},
                              set()),
    'tools': ({'platform'}, TESTING),
    'tests/support': ({'test_support'}, set()),
}
TEST_DIRS = ('tests', 'bench', 'fuzz')

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rule_for(rel):
    best = None
    for prefix in RULES:
        if rel == prefix or rel.startswith(prefix + '/'):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def main(top):
    ext = os.path.join(top, 'extensions')
    if os.path.isdir(ext):
        for name in sorted(os.listdir(ext)):
            if os.path.isdir(os.path.join(ext, name, 'include')):
                PUBLIC[f'extensions/{name}/include'] = 'extensions'
    violations = []
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = [d for d in dirnames if not d.startswith('.') and not d.startswith('build')]
        for name in filenames:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, top)
            prefix = rule_for(rel)
            if prefix is None:
                continue
            allowed, test_extra = RULES[prefix]
            parts = rel.split('/')
            if any(p in TEST_DIRS for p in parts):
                allowed = allowed | test_extra
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                if os.path.exists(os.path.join(dirpath, inc)):
                    continue  # beside the including file
                owner = None
                for root, lib in list(PUBLIC.items()) + list(PRIVATE.items()):
                    if os.path.exists(os.path.join(top, root, inc)):
                        owner = lib
                        break
                if owner is None:
                    continue  # a folder of the library's own, generated or test data
                own = rel.startswith(('platform/',)) and owner.startswith('platform')
                if owner in allowed or own:
                    continue
                violations.append(f'{rel}: "{inc}" is {owner}, not allowed here')
    for v in sorted(violations):
        print(v)
    return 1 if violations else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else '.'))
