// The editor area around the subtitle editor (see editorpanels.h).
#include "mainwindow/editorpanels.h"

#include "engine/editorstatus.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tini.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// Builds the area around the subtitle editor and keeps its labels, line colours and requests for a
// new subtitle search up to date. Building walks a table of labels, stores each through its member
// pointer, and then hands the editor's events to callbacks given by the window, whose handlers
// lead back to the status, change and colour methods. Those three do nothing while a bulk
// operation runs, so the change handling has to run again once it ends. Asking for the status
// before the build has no effect, as the labels are still null.
struct StatusLabel {
    QLabel* EditorPanels::*member;
    const char* name;
    bool blue;
    bool bold;
};

// The labels under the editor, left to right.
const StatusLabel statusLabels[] = {
    {&EditorPanels::LabelTextInfoY, "LabelTextInfoY", false, false},
    {&EditorPanels::LabelTextInfoYC, "LabelTextInfoYC", true, false},
    {&EditorPanels::LabelTextInfoX, "LabelTextInfoX", false, false},
    {&EditorPanels::LabelTextInfoLX, "LabelTextInfoLX", false, false},
    {&EditorPanels::LabelTextInfoLXC, "LabelTextInfoLXC", true, false},
    {&EditorPanels::LabelTextInfoSLC, "LabelTextInfoSLC", false, false},
    {&EditorPanels::LabelTextInfoSLN, "LabelTextInfoSLN", false, true},
    {&EditorPanels::LabelTextInfoSLX, "LabelTextInfoSLX", false, true},
    {&EditorPanels::LabelTextInfoSLXC, "LabelTextInfoSLXC", true, true},
    {&EditorPanels::LabelTextInfoST, "LabelTextInfoST", false, true},
    {&EditorPanels::LabelTextInfoST50, "LabelTextInfoST50", false, true},
};

} // namespace

EditorPanels::EditorPanels(SubtitleEditor& editor, const EngineContext& engine, const MovieSession& movie,
                           const TIni& settings, WindowServices window)
    : m_editor(editor)
    , m_engine(engine)
    , m_movie(movie)
    , m_settings(settings)
    , m_window(std::move(window))
{
}

void EditorPanels::Build(QBoxLayout& editorLayout, QLabel& fileName)
{
    // The widgets are made without a parent; the widget that owns the layout takes them over, so
    // this class deletes none of them.
    PanelTitle = new QWidget;
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    auto* title = new QHBoxLayout(PanelTitle);
    title->setContentsMargins(0, 0, 0, 0);
    title->addWidget(&fileName);
    editorLayout.addWidget(PanelTitle);
    // Of the three parts only the editor has a stretch factor, so spare height goes to it and not
    // to the bars.
    editorLayout.addWidget(&m_editor, 1);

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
        // This is where the public label pointers are set, so a label that ShowStatus fills needs
        // a row in the table.
        this->*s.member = label;
    }
    // Takes up the spare width, which keeps the labels packed at the left.
    info->addStretch();
    editorLayout.addWidget(PanelText_Info);

    // The editor's events go to the window's handlers; the connections keep copies of the
    // callbacks, nothing of this object.
    m_editor.setChangeHandler(m_window.editorChanged);
    // A new text is read for the labels once, by the change handler when it is in.
    QObject::connect(&m_editor, &QPlainTextEdit::cursorPositionChanged, &m_editor,
                     [editor = &m_editor, caretMoved = m_window.caretMoved] {
                         if (!editor->settingText())
                             caretMoved();
                     });
    // The editor asks by index from 0 and the window's handler by line from 1; LineColoursOf takes
    // the one off again.
    m_editor.setLineColourProvider([lineColours = m_window.lineColours](int index) { return lineColours(index + 1); });
}

void EditorPanels::ShowStatus()
{
    if (m_window.operationRunning() || !LabelTextInfoY)
        return;
    const EditorStatusTexts s = ReadEditorStatus(m_engine, m_editor, m_movie.Fps);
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

void EditorPanels::EditorChanged()
{
    if (m_window.operationRunning())
        return;
    m_window.updateActionStates();
    m_window.showModifiedState();
    ShowStatus();
    const int lines = m_editor.lineCount();
    // Typing within a line keeps the count and asks for no search; splitting one, say from 120
    // lines to 121, does. Changes skipped during a bulk operation are not recorded, so the next
    // one handled is compared with the count from before it.
    if (lines != m_lastLineCount) {
        m_window.requestResync();
        m_lastLineCount = lines;
    }
    // The whole view is repainted because an edit can change the colours of other lines too, such
    // as one that is now out of order.
    m_editor.viewport()->update();
}

std::optional<LineColours> EditorPanels::LineColoursOf(int line) const
{
    if (m_window.operationRunning())
        return std::nullopt;
    // The options are read from the settings at each call, so a changed setting shows at the next
    // repaint.
    HighlightOptions options;
    options.unrecognized = m_settings.Unrecognized;
    options.unsorted = m_settings.Unsorted;
    options.lightUpBriefly = m_settings.LightUpBrieflySubtitles;
    options.greenBriefly = m_settings.GreenBrieflySubtitles;
    return SpecialLineColours(m_engine, m_editor, line - 1, m_movie.Fps, options);
}
