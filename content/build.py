#!/usr/bin/python3
"""Makes the game's asset tree from the recipes in this folder."""
import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import builder, cache  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--out', type=Path, default=Path(__file__).resolve().parents[1] / 'build/assets',
                        help='folder for the asset tree')
    parser.add_argument('--jobs', type=int, default=os.cpu_count(), help='recipes to run at once')
    parser.add_argument('--only', metavar='GLOB',
                        help='only the recipes whose name or module matches, such as "*/Button/*" or "village.*"')
    parser.add_argument('--sheets', type=Path, metavar='DIR', help='also draw the contact sheets into this folder')
    args = parser.parse_args()

    cache.open_beside(args.out)
    errors = builder.build(Path(__file__).resolve().parent, args.out, args.jobs, args.only, args.sheets)
    for error in errors:
        print(f'content: error: {error}', file=sys.stderr)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
