// The subtitle editor's events in the main window: the status labels under the editor,
// the change handler and the colours of the lines.
#include "mainwindow/formtavimor.h"

#include "engine/editorstatus.h"
#include "mainwindow/subtitleeditor.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

struct StatusLabel {
    QLabel* TFormTavimor::*member;
    const char* name;
    bool blue;
    bool bold;
};

// The labels under the editor, left to right.
const StatusLabel statusLabels[] = {
    {&TFormTavimor::LabelTextInfoY, "LabelTextInfoY", false, false},
    {&TFormTavimor::LabelTextInfoYC, "LabelTextInfoYC", true, false},
    {&TFormTavimor::LabelTextInfoX, "LabelTextInfoX", false, false},
    {&TFormTavimor::LabelTextInfoLX, "LabelTextInfoLX", false, false},
    {&TFormTavimor::LabelTextInfoLXC, "LabelTextInfoLXC", true, false},
    {&TFormTavimor::LabelTextInfoSLC, "LabelTextInfoSLC", false, false},
    {&TFormTavimor::LabelTextInfoSLN, "LabelTextInfoSLN", false, true},
    {&TFormTavimor::LabelTextInfoSLX, "LabelTextInfoSLX", false, true},
    {&TFormTavimor::LabelTextInfoSLXC, "LabelTextInfoSLXC", true, true},
    {&TFormTavimor::LabelTextInfoST, "LabelTextInfoST", false, true},
    {&TFormTavimor::LabelTextInfoST50, "LabelTextInfoST50", false, true},
};

} // namespace

void TFormTavimor::buildEditorPanels(QBoxLayout* editorLayout)
{
    PanelTitle = new QWidget;
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    auto* title = new QHBoxLayout(PanelTitle);
    title->setContentsMargins(0, 0, 0, 0);
    title->addWidget(LabelFileName);
    editorLayout->addWidget(PanelTitle);
    editorLayout->addWidget(SynEdit, 1);

    PanelText_Info = new QWidget;
    PanelText_Info->setObjectName(QStringLiteral("PanelText_Info"));
    auto* info = new QHBoxLayout(PanelText_Info);
    info->setContentsMargins(2, 0, 2, 0);
    info->setSpacing(6);
    for (const StatusLabel& s : statusLabels) {
        auto* label = new QLabel;
        label->setObjectName(QLatin1String(s.name));
        QFont font(QStringLiteral("Verdana"));
        font.setPointSize(8);
        font.setBold(s.bold);
        label->setFont(font);
        if (s.blue)
            label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
        info->addWidget(label);
        this->*s.member = label;
    }
    info->addStretch();
    editorLayout->addWidget(PanelText_Info);

    SynEdit->setChangeHandler([this] { SynEditChange(); });
    // A new text is read for the labels once, by the change handler when it is in.
    connect(SynEdit, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!SynEdit->settingText())
            SynEditStatusChange();
    });
    SynEdit->setLineColourProvider([this](int index) { return SynEditSpecialLineColors(index + 1); });
}

void TFormTavimor::SynEditStatusChange()
{
    if (BulkFrame().Running() || !LabelTextInfoY)
        return;
    const EditorStatusTexts s = ReadEditorStatus(Engine, *SynEdit, Movie.Fps);
    LabelTextInfoYC->setText(s.lineCount);
    LabelTextInfoY->setText(s.caretLine);
    LabelTextInfoX->setText(s.caretColumn);
    LabelTextInfoLXC->setText(s.textLength);
    LabelTextInfoSLC->setText(s.rowCount);
    LabelTextInfoLX->setText(s.textPosition);
    LabelTextInfoSLX->setText(s.rowPosition);
    LabelTextInfoSLXC->setText(s.rowLength);
    LabelTextInfoSLN->setText(s.rowNumber);
    LabelTextInfoST->setText(s.showTime);
    LabelTextInfoST50->setText(s.showTimePer50);
}

void TFormTavimor::SynEditChange()
{
    if (BulkFrame().Running())
        return;
    UpdateActionStates();
    Files->ShowModifiedState(); // the Save items and the file label's colour
    SynEditStatusChange();
    const int lines = SynEdit->lineCount();
    if (lines != LastLineCount) {
        Display->RequestResync();
        LastLineCount = lines;
    }
    SynEdit->viewport()->update();
}

std::optional<LineColours> TFormTavimor::SynEditSpecialLineColors(int line)
{
    if (BulkFrame().Running())
        return std::nullopt;
    HighlightOptions options;
    options.unrecognized = Ini.Unrecognized;
    options.unsorted = Ini.Unsorted;
    options.lightUpBriefly = Ini.LightUpBrieflySubtitles;
    options.greenBriefly = Ini.GreenBrieflySubtitles;
    return SpecialLineColours(Engine, *SynEdit, line - 1, Movie.Fps, options);
}
