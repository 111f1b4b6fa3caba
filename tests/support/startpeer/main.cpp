// One start of the program as far as the single-instance channel goes, for the start
// race test:
//
//   tavimor_startpeer FOLDER BUSY_MS HOLD_MS ARGUMENTS...
//
// It becomes the running copy of its kind in FOLDER or hands ARGUMENTS over (a host's start
// when they begin with "--plugin"), and writes "claimed", "handed", "alone", "not kept",
// "crowded" or "too large".
// The running copy then stays busy for BUSY_MS without taking events (as the program's own
// start does), and takes hand-overs for HOLD_MS more, writing "got" and the arguments
// joined by "|" for each. With TAVIMOR_STARTPEER_FULL set in the environment, it first
// opens every file it may (as a copy whose connections took all its files): each later
// start is told that it is busy with other connections.
#include "platform/instancechannel.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tavimor_startpeer FOLDER BUSY_MS HOLD_MS ARGUMENTS...\n");
        return 2;
    }
    LocalInstanceChannel channel(args[1]);
    QObject::connect(&channel, &InstanceChannel::copyData, [](qint64, qint64, const QByteArray& payload) {
        std::printf("got %s\n", DecodeArgumentList(payload).join(QLatin1Char('|')).toUtf8().constData());
        std::fflush(stdout);
    });
    switch (channel.start(args.mid(4), args.value(4) == QLatin1String("--plugin"))) {
    case InstanceStart::HandedOver:
        std::printf("handed\n");
        return 0;
    case InstanceStart::Alone:
        std::printf("alone\n");
        return 0;
    case InstanceStart::NotKept:
        std::printf("not kept\n");
        return 3;
    case InstanceStart::Crowded:
        std::printf("crowded\n");
        return 3;
    case InstanceStart::TooLarge:
        std::printf("too large\n");
        return 3;
    case InstanceStart::Claimed:
        break;
    }
    if (qEnvironmentVariableIsSet("TAVIMOR_STARTPEER_FULL")) {
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 256);
        ::setrlimit(RLIMIT_NOFILE, &files);
        while (::dup(STDERR_FILENO) >= 0) {
        }
    }
    std::printf("claimed\n");
    std::fflush(stdout);
    QThread::msleep(args[2].toULong());
    QTimer::singleShot(args[3].toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
