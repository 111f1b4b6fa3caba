// Test entry: a QApplication exists for the whole run, so widget and timer tests work.
// Without an X server the tests run on the offscreen platform. Each test stands alone in
// the one process: the answers it left for dialogs that never came go with it.
#include "support/modalanswer.h"
#include "support/sanitizerexit.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class ForgetAnswersAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ForgetModalAnswers(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        QByteArray value = qgetenv(options);
        value += (value.isEmpty() ? "" : ":") + QByteArray("exitcode=") + QByteArray::number(SanitizerExitCode);
        qputenv(options, value);
    }
    // A movie's sound plays on a silent sound card, also on machines that have none.
    if (!std::getenv("ALSA_CONFIG_PATH"))
        setenv("ALSA_CONFIG_PATH", TAVIMOR_SOURCE_DIR "/tests/support/silentsound.conf", 1);
    // Where no session bus is named, none is launched either: libdbus would fork to start
    // one, and under AddressSanitizer such a fork can hang before its exec.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavimor-tests-no-session-bus", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetAnswersAfterEachTest);
    return RUN_ALL_TESTS();
}
