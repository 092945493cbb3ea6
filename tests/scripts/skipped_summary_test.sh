#!/usr/bin/env bash
# scripts/skipped names the skipped cases of a ctest run, with their reasons,
# and does not change whether a suite passed: the fixture's suites are
# registered and run by ctest in a folder of their own, as the suite's are.
#   PassingSuite: a passing and a skipped case -> passes, its skip is named.
#   FailingSuite: a failing and a skipped case -> fails, its skip is named.
#   ChildSuite: under the superuser, its case runs in a child without the file
#     override, whose failure is the case's.
# Usage: skipped_summary_test.sh <test_main_fixture> <source root>
set -uo pipefail
fixture="${1:?usage: skipped_summary_test.sh <test_main_fixture> <source root>}"
root="${2:?usage: skipped_summary_test.sh <test_main_fixture> <source root>}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# expect <file> <text>: the file holds the text.
expect() { grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks \"$2\""; }

cat >"$work/CTestTestfile.cmake" <<CMAKE
include([==[$root/tests/GTestSuites.cmake]==])
skr_gtest_suites(PROGRAM [==[$fixture]==] NAME fixture LIST [==[$work/fixture_suites.cmake]==]
  WORKING_DIRECTORY [==[$work]==] TIMEOUT 60 COST 0
  ENVIRONMENT QT_QPA_PLATFORM=offscreen [==[SKR_SKIPPED_DIR=$work/Testing/skipped]==])
CMAKE

"$root/scripts/skipped" "$work" "the fixture" >"$work/before.txt"
expect "$work/before.txt" "== skipped in the fixture: none, every case ran"

(cd "$work" && ctest --output-on-failure --timeout 120) >"$work/ctest.txt" 2>&1
status=$?
[ $status -ne 0 ] || fail "ctest passed a run with a failing case"
grep -qE 'fixture:PassingSuite \.+ +Passed' "$work/ctest.txt" || fail "PassingSuite did not pass"
grep -qE 'fixture:FailingSuite \.+\*+Failed' "$work/ctest.txt" || fail "FailingSuite did not fail"
grep -qE 'fixture:ChildSuite \.+\*+Failed' "$work/ctest.txt" || fail "ChildSuite did not fail"
expect "$work/ctest.txt" "the fixture's failure where file modes bind"
if [ "$(id -u)" -eq 0 ]; then
  expect "$work/ctest.txt" "in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, ChildSuite.FailsWhereFileModesBind failed (it exited with 1)"
fi

"$root/scripts/skipped" "$work" "the fixture" >"$work/summary.txt"
expect "$work/summary.txt" "== skipped in the fixture: 2"
expect "$work/summary.txt" "  FailingSuite.Skips: the fixture's second reason"
expect "$work/summary.txt" "  PassingSuite.Skips: the fixture's first reason"

if [ $failed -ne 0 ]; then
  for f in ctest summary; do
    echo "--- $f"
    cat "$work/$f.txt"
  done
  exit 1
fi
echo "PASS"
