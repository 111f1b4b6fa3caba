// The frame-shot window: its size, the proposed name, the file types and the overwrite
// question.
#include "mainwindow/dialogs/formscreenshot.h"
#include "settings/tappinfo.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

TEST(FrameShotWindow, IsSizedToThePictureAndShowsItsSize)
{
    TAppInfo app;
    const std::tuple<int, int, int> cases[] = {{720, 576, 720}, {160, 120, 400}};
    for (const auto& [w, h, width] : cases) {
        TFormScreenShot window(Picture(w, h), QStringLiteral("/m/film.avi"), QString(), nullptr, &app);
        EXPECT_EQ(window.width(), width);
        EXPECT_EQ(window.height(), h + TFormScreenShot::ButtonHeight + 20);
        EXPECT_EQ(window.LabelRes->text(), QStringLiteral("%1x%2").arg(w).arg(h));
    }
}

TEST(FrameShotWindow, ProposesTheMovieNameAndFollowsTheChosenType)
{
    TAppInfo app;
    TFormScreenShot window(Picture(8, 8), QStringLiteral("/Movies/film.avi"), QString(), nullptr, &app);
    EXPECT_EQ(window.ProposedName(), QStringLiteral("/Movies/film.jpg"));
    const std::tuple<const char*, int, const char*> cases[] = {{"/d/shot.jpg", 1, "/d/shot.bmp"},
                                                               {"/d/shot", 0, "/d/shot.jpg"},
                                                               {"/d/a.b.png", 0, "/d/a.b.jpg"}};
    for (const auto& [chosen, type, expected] : cases)
        EXPECT_EQ(TFormScreenShot::NameForType(QLatin1String(chosen), type), QLatin1String(expected));
}

TEST(FrameShotWindow, AsksBeforeReplacingAndKeepsTheFileOnNo)
{
    TAppInfo app;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.bmp"));
    ASSERT_TRUE(TestFiles::writeBytes(path, "old"));
    TFormScreenShot window(Picture(16, 10), QString(), QString(), nullptr, &app);

    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    EXPECT_FALSE(window.SaveAs(path, 1));
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray("old"));

    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(window.SaveAs(path, 1));
    EXPECT_EQ(QImage(path).size(), QSize(16, 10));
}

TEST(FrameShotWindow, ReportsAFileThatCannotBeWritten)
{
    TAppInfo app;
    QTemporaryDir dir;
    TFormScreenShot window(Picture(16, 10), QString(), QString(), nullptr, &app);
    bool reported = false;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        reported = box->text().contains(QStringLiteral("nowhere"));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(window.SaveAs(dir.filePath(QStringLiteral("nowhere/shot.jpg")), 0));
    EXPECT_TRUE(reported);
}

} // namespace
