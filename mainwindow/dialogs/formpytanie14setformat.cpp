/*
 * Lets the user pick the default format of new lines: FormShow takes the title from the current
 * menu text and hands the format given at construction to the format group, which holds the choice
 * from then on.
 */
#include "mainwindow/dialogs/formpytanie14setformat.h"

#include "language/applylanguage.h"
#include "language/langstr.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const char* const DesignCaption = "Aktywny format napisów";
}

TFormPytanie14SetFormat::TFormPytanie14SetFormat(int currentFormat, QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie14SetFormat", FormCode::Pytanie14SetFormat, 0, QString::fromUtf8(DesignCaption),
                      parent, appInfo)
    , Formats(this, 1)
    , m_currentFormat(currentFormat)
{
    auto* body = new QVBoxLayout;
    body->addWidget(Formats.GroupBoxTime);
    SetBody(body);
}

// Only the first colon and the first ampersand go, and the search for the ampersand starts afresh
// on the shortened text. For example "A&b: c:" becomes "A&b c:" and then "Ab c:".
QString TFormPytanie14SetFormat::CaptionFromMenuText(const QString& menuText)
{
    if (menuText.isEmpty())
        return QString::fromUtf8(DesignCaption);
    QString caption = menuText;
    const qsizetype colon = caption.indexOf(u':');
    if (colon >= 0)
        caption.remove(colon, 1);
    const qsizetype amp = caption.indexOf(u'&');
    if (amp >= 0)
        caption.remove(amp, 1);
    return caption;
}

void TFormPytanie14SetFormat::FormShow()
{
    setWindowTitle(CaptionFromMenuText(LangStr[LangId::TBXActiveSubtitlesFormat]));
    Formats.SetFormat(m_currentFormat);
}
