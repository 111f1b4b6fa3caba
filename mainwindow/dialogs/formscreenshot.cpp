#include "mainwindow/dialogs/formscreenshot.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "platform/core/inifile.h"
#include "platform/frameshotfiles.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int MinimumWidth = 400;
const char* const Filters[] = {"JPEG File (*.jpg)", "BMP File (*.bmp)"};

} // namespace

TFormScreenShot::TFormScreenShot(const QImage& frame, const QString& moviePath, const QString& languageFile,
                                 QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormScreenShot", FormCode::FrameShot, parent, appInfo), m_frame(frame),
      m_moviePath(moviePath), m_languageFile(languageFile)
{
    setWindowTitle(QStringLiteral("FrameShot"));
    const int width = std::max(MinimumWidth, frame.width());
    const int height = frame.height() + ButtonHeight + 20;
    setFixedSize(width, height);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, frame.width(), frame.height());
    Image->setPixmap(QPixmap::fromImage(frame));

    const int top = frame.height() + 10;
    ButtonSave = new QPushButton(QStringLiteral("Zapisz do pliku"), this);
    ButtonCopy = new QPushButton(QStringLiteral("Kopiuj do schowka"), this);
    ButtonClose = new QPushButton(QStringLiteral("Zamknij"), this);
    int left = 8;
    for (auto [button, name] : {std::pair{ButtonSave, "ButtonSave"}, std::pair{ButtonCopy, "ButtonCopy"},
                                std::pair{ButtonClose, "ButtonClose"}}) {
        button->setObjectName(QLatin1String(name));
        button->setGeometry(left, top, 110, ButtonHeight);
        left += 116;
    }
    ButtonSave->setDefault(true);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(width - 90, top, 82, ButtonHeight);
    LabelRes = new QLabel(Bevel1);
    LabelRes->setObjectName(QStringLiteral("LabelRes"));
    LabelRes->setTextFormat(Qt::PlainText);
    LabelRes->setAlignment(Qt::AlignCenter);
    LabelRes->setGeometry(0, 0, 82, ButtonHeight);
    LabelRes->setText(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()));

    connect(ButtonSave, &QPushButton::clicked, this, &TFormScreenShot::ButtonSaveClick);
    connect(ButtonCopy, &QPushButton::clicked, this, &TFormScreenShot::ButtonCopyClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width / 2, height / 2));
}

void TFormScreenShot::FormShow()
{
    int left = 8;
    for (QPushButton* button : {ButtonSave, ButtonCopy, ButtonClose}) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + 16;
        button->setGeometry(left, button->y(), std::max(110, needed), button->height());
        left = button->geometry().right() + 7;
    }
    const int needed = left + 1 + Bevel1->width() + 8;
    if (needed > width()) {
        setFixedSize(needed, height());
        Bevel1->move(needed - 90, Bevel1->y());
    }
}

void TFormScreenShot::ShowButtons(bool show)
{
    for (QPushButton* button : {ButtonSave, ButtonCopy, ButtonClose})
        button->setVisible(show);
}

QString TFormScreenShot::ProposedName() const
{
    if (m_moviePath.isEmpty())
        return QStringLiteral("frame.jpg");
    const QFileInfo movie(m_moviePath);
    return movie.dir().filePath(movie.completeBaseName() + QStringLiteral(".jpg"));
}

QString TFormScreenShot::NameForType(const QString& chosen, int type)
{
    const QFileInfo file(chosen);
    const QString extension = type == 0 ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.dir().filePath(base + extension);
}

bool TFormScreenShot::SaveAs(const QString& chosen, int type)
{
    const QString path = NameForType(chosen, type);
    TAppInfo* app = appInfo();
    if (QFileInfo::exists(path)
        && (!app
            || app->MessageBox(LangStr[LangId::FileExists], LangStr[LangId::CaptionQuestion],
                               MsgBox::YesNoCancel | MsgBox::IconQuestion)
                   != MsgBox::IdYes))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool saved = SaveFrameShot(m_frame, path, type == 0 ? FrameShotFormat::Jpeg : FrameShotFormat::Bmp, &error);
    QApplication::restoreOverrideCursor();
    if (!saved && app) {
        const QString language = LanguageFilePath(m_languageFile);
        const QString text = ReadLangString(language.isEmpty() ? IniFile() : IniFile(language),
                                            QStringLiteral("FormScreenShot"), QStringLiteral("FrameShotNotSaved"));
        app->MessageBox(text + QStringLiteral("\\n") + path + QStringLiteral("\\n") + error,
                        LangStr[LangId::CaptionError], MsgBox::IconError);
    }
    return saved;
}

void TFormScreenShot::ButtonSaveClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveImage"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked after the type is known
    dialog.setNameFilters({QLatin1String(Filters[0]), QLatin1String(Filters[1])});
    const QString proposed = ProposedName();
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const int type = dialog.selectedNameFilter() == QLatin1String(Filters[1]) ? 1 : 0;
    SaveAs(dialog.selectedFiles().constFirst(), type);
}

void TFormScreenShot::ButtonCopyClick()
{
    CopyFrameShotToClipboard(m_frame);
    QApplication::beep();
}
