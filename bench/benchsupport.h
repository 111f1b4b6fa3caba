#pragma once
// What the benchmark programs share: the resident memory of the process and a main that
// runs the benchmarks with a widget application (offscreen unless a platform is named).

#include "mainwindow/formtavimor.h"
#include "mainwindow/instances.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>
#include <clocale>
#include <memory>

// Resident memory of this process in MiB.
inline double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

// The main window shown as a window alone, without the program's start, for files opened
// into it (no movie-information line is added to what it saves).
inline std::unique_ptr<TFormTavimor> MainWindowShownAlone()
{
    auto form = std::make_unique<TFormTavimor>();
    form->Ini.AttachMovieInfo = false;
    form->resize(1000, 700);
    form->Copies->FirstShowPending = false;
    form->show();
    QApplication::processEvents();
    return form;
}

// The body of a benchmark program's main.
inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
