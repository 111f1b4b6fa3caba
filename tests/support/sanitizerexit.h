#pragma once
// The exit code a sanitizer finding gives a program that a test starts. The test entry
// puts it into the sanitizers' options, which the started programs inherit, so a test
// tells a finding from a program's own end (a finding otherwise exits 1, like a normal
// failure). Without sanitizers the setting is read by nobody.

inline constexpr int SanitizerExitCode = 86;
