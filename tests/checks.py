"""Checks that are counted, for the test scripts CTest runs with Python (the page's, the Windows
build's): each prints ok or FAIL, skip() exits with CTest's skip status, finish() ends with the
closing line of the counts."""

import sys

SKIP = 77  # CTest's skip: nothing to test on this machine
failures = []
passes = []


def check(condition, what):
    (passes if condition else failures).append(what)
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    return condition


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def finish():
    print(f"{len(passes)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)
