#!/usr/bin/env bash
# scripts/skipped names the skipped cases of a ctest run, with the program and
# the reason of each, and does not change whether a suite passed: the test
# main's fixture suites are registered and run by ctest in a folder of their
# own, as the suite's are.
#   Before any run: the summary says nothing is known to have run, and fails
#     (also for a folder that does not exist).
#   PassingSuite: a passing and a skipped case -> passes, its skip is named.
#   FailingSuite: a failing and a skipped case -> fails, its skip is named.
#   ChildSuite: where file_override_probe says its cases run: in place, or in a
#     child without the file override under the superuser (its failure is the
#     child's), or, where no such child can be made, skipped with the reason.
#   A second program with the same skipped case: the summary names both.
# Usage: skipped_summary_test.sh <test_main_fixture> <file_override_probe> <source root>
set -uo pipefail
usage="usage: skipped_summary_test.sh <test_main_fixture> <file_override_probe> <source root>"
fixture="${1:?$usage}"
probe="${2:?$usage}"
root="${3:?$usage}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# expect <file> <text>: the file holds the text.
expect() { grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks \"$2\""; }
# expect_line <file> <text>: the file holds the text as a whole line.
expect_line() { grep -qxF -- "$2" "$1" || fail "$(basename "$1") lacks the line \"$2\""; }

where="$("$probe")" || fail "file_override_probe failed"
program="$(basename "$fixture")"

# Nothing has run yet, in the folder or in one that does not exist.
for build in "$work" "$work/no-such-build"; do
  if "$root/scripts/skipped" "$build" "the fixture" >"$work/before.txt"; then
    fail "scripts/skipped exited 0 for $build, where no test has run"
  fi
  expect "$work/before.txt" "== skipped in the fixture: unknown, no test has run here"
done

cat >"$work/CTestTestfile.cmake" <<CMAKE
include([==[$root/tests/GTestSuites.cmake]==])
skr_gtest_suites(PROGRAM [==[$fixture]==] NAME fixture LIST [==[$work/fixture_suites.cmake]==]
  WORKING_DIRECTORY [==[$work]==] TIMEOUT 60 COST 0
  ENVIRONMENT QT_QPA_PLATFORM=offscreen [==[SKR_SKIPPED_DIR=$work/Testing/skipped]==])
CMAKE

(cd "$work" && ctest --output-on-failure --timeout 120) >"$work/ctest.txt" 2>&1
status=$?
[ $status -ne 0 ] || fail "ctest passed a run with a failing case"
grep -qE 'fixture:PassingSuite \.+ +Passed' "$work/ctest.txt" || fail "PassingSuite did not pass"
grep -qE 'fixture:FailingSuite \.+\*+Failed' "$work/ctest.txt" || fail "FailingSuite did not fail"
child_lines=()
case "$where" in
  "in place" | "in a child")
    grep -qE 'fixture:ChildSuite \.+\*+Failed' "$work/ctest.txt" || fail "ChildSuite did not fail ($where)"
    expect "$work/ctest.txt" "the fixture's failure where file modes bind"
    said="in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, ChildSuite.FailsWhereFileModesBind failed (it exited with 1)"
    if [ "$where" = "in a child" ]; then
      expect "$work/ctest.txt" "$said"
    elif grep -qF -- "in a child without" "$work/ctest.txt"; then
      fail "a child was started where file modes bind"
    fi
    ;;
  "no child: "*)
    grep -qE 'fixture:ChildSuite \.+\*+Skipped' "$work/ctest.txt" || fail "ChildSuite was not skipped ($where)"
    reason="file modes do not bind the superuser, and no child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH could be made here (${where#no child: })"
    for c in EndsAsToldWhereFileModesBind FailsWhereFileModesBind PassesWhereFileModesBind; do
      child_lines+=("  $program: ChildSuite.$c: $reason")
    done
    ;;
  *) fail "file_override_probe said \"$where\"" ;;
esac

# The same skipped case in a second program, a link to the fixture.
ln -s "$fixture" "$work/second_fixture"
(cd "$work" && QT_QPA_PLATFORM=offscreen SKR_SKIPPED_DIR="$work/Testing/skipped" \
  ./second_fixture --gtest_filter='PassingSuite.*') >"$work/second.txt" 2>&1 || fail "second_fixture failed"

"$root/scripts/skipped" "$work" "the fixture" >"$work/summary.txt" || fail "scripts/skipped failed after the run"
expect_line "$work/summary.txt" "== skipped in the fixture: $((3 + ${#child_lines[@]}))"
expect_line "$work/summary.txt" "  $program: FailingSuite.Skips: the fixture's second reason"
expect_line "$work/summary.txt" "  $program: PassingSuite.Skips: the fixture's first reason"
expect_line "$work/summary.txt" "  second_fixture: PassingSuite.Skips: the fixture's first reason"
for line in "${child_lines[@]}"; do expect_line "$work/summary.txt" "$line"; done

if [ $failed -ne 0 ]; then
  echo "(file_override_probe: $where)"
  for f in before ctest second summary; do
    echo "--- $f"
    cat "$work/$f.txt"
  done
  exit 1
fi
echo "PASS ($where)"
