#pragma once
// Runs a built program the way a shell user would, for the tools' tables of
// argument cases: its arguments, a redirection of its stdout, changes to its
// environment; then what it exited with and what it wrote.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "common/StateWait.h"

struct ProgramRun {
  bool exited = false;  // finished by itself, not by a signal or past the wait
  int exitCode = -1;
  std::string out, err;
};

// `redirect` is a shell redirection of the program's stdout: "" keeps it for
// `out`, ">/dev/full" makes every write fail, ">&-" closes it. Each `env`
// entry "NAME=value" sets a variable, a bare "NAME" removes it.
inline ProgramRun RunProgram(const char* program, const std::vector<std::string>& args, const char* redirect,
                             const std::vector<std::string>& env = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const std::string& entry : env) {
    const QString e = QString::fromStdString(entry);
    const qsizetype equals = e.indexOf(u'=');
    if (equals < 0)
      environment.remove(e);
    else
      environment.insert(e.left(equals), e.mid(equals + 1));
  }
  // The program is the script's $0 and its arguments "$@", so no word needs
  // quoting; exec leaves the program's own exit (or signal) to QProcess.
  QStringList words{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" ") + QString::fromUtf8(redirect),
                    QString::fromUtf8(program)};
  for (const std::string& a : args) words << QString::fromStdString(a);
  QProcess p;
  p.setProcessEnvironment(environment);
  p.start(QStringLiteral("/bin/sh"), words);
  ProgramRun run;
  // A whole run of a program, not a state: a few times the state bound, still
  // inside the suite's per-test limit.
  if (!p.waitForFinished(4 * kStateWaitMs)) {
    p.kill();
    p.waitForFinished();
  } else {
    run.exited = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
  }
  run.out = p.readAllStandardOutput().toStdString();
  run.err = p.readAllStandardError().toStdString();
  return run;
}

// One row of a tool's argument table: how the program is run and what it
// must answer (its exit code and a fragment of each stream; "" checks none).
struct ArgumentCase {
  const char* name;
  std::vector<std::string> args;
  const char* redirect = "";
  int exitCode = 0;
  const char* errHas = "";
  const char* outHas = "";
  std::vector<std::string> env = {};
};

// Shows the row as the shell line it stands for, in test names and failures.
inline void PrintTo(const ArgumentCase& c, std::ostream* os) {
  for (const std::string& e : c.env) *os << (e.find('=') == std::string::npos ? "-u " : "") << e << ' ';
  *os << "PROGRAM";
  for (const std::string& a : c.args)
    *os << ' ' << (a.empty() || a.find(' ') != std::string::npos ? "'" + a + "'" : a);
  if (*c.redirect) *os << ' ' << c.redirect;
}

inline void ExpectArgumentCase(const char* program, const ArgumentCase& c) {
  const ProgramRun run = RunProgram(program, c.args, c.redirect, c.env);
  ASSERT_TRUE(run.exited) << "ended by a signal or did not finish; stderr:\n" << run.err;
  EXPECT_EQ(run.exitCode, c.exitCode) << "stderr:\n" << run.err;
  EXPECT_NE(run.err.find(c.errHas), std::string::npos) << "stderr lacks \"" << c.errHas << "\":\n" << run.err;
  EXPECT_NE(run.out.find(c.outHas), std::string::npos) << "stdout lacks \"" << c.outHas << "\"";
}
