/*
 * Takes a length of time typed in seconds or in frames and lets the dialog through only when the
 * seconds are above zero. The opener hands the frame rate to ShowModalWithFps, which stores it in
 * m_rate before the modal run. FormShow then works out the frames afresh, and the mirror reads the
 * same m_rate at each later edit of either field.
 */
#include "mainwindow/dialogs/findertimedialog.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char* const TimeHint = "Min. wielkość przerwy między napisami";

} // namespace

// The mirror is given a function that reads m_rate, not its value, so a rate stored long after
// construction still reaches it.
FinderTimeDialog::FinderTimeDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                                   const QString& groupCaption, QWidget* parent, TAppInfo* appInfo)
    : OperationDialog(objectName, formCode, helpTopic, caption, parent, appInfo)
    , m_mirror([this] { return m_rate; })
{
    GroupBox1 = new QGroupBox(groupCaption, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    EditBreakSec = MakeEdit(GroupBox1, "EditBreakSec", QStringLiteral("0"), 10);
    EditBreakFrm = MakeEdit(GroupBox1, "EditBreakFrm", QStringLiteral("0"), 13);
    for (QLineEdit* edit : {EditBreakSec, EditBreakFrm})
        edit->setToolTip(QString::fromUtf8(TimeHint));
    m_groupLayout = new QGridLayout(GroupBox1);
    m_groupLayout->addWidget(MakePlainLabel(GroupBox1, "Label1", QStringLiteral("&Sekund:"), EditBreakSec), 0, 0);
    m_groupLayout->addWidget(EditBreakSec, 0, 1);
    m_groupLayout->addWidget(MakePlainLabel(GroupBox1, "Label2", QStringLiteral("&Klatek:"), EditBreakFrm), 1, 0);
    m_groupLayout->addWidget(EditBreakFrm, 1, 1);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBox1);
    SetBody(body);

    m_mirror.Link(EditBreakSec, EditBreakFrm);
}

int FinderTimeDialog::ShowModalWithFps(double rate)
{
    m_rate = rate;
    return ShowModal();
}

void FinderTimeDialog::FormShow()
{
    const QString seconds = EditBreakSec->text();
    // QLineEdit emits textChanged only when the text differs. Setting the same seconds again would
    // not wake the mirror, so the field is emptied first.
    EditBreakSec->setText(QString());
    EditBreakSec->setText(seconds);
    EditBreakSec->setFocus();
    EditBreakSec->selectAll();
}

bool FinderTimeDialog::CheckValues()
{
    // The seconds count, not the frames: a gap shorter than half a frame is accepted.
    if (ReadDecimal(EditBreakSec->text()) > 0)
        return true;
    return Refuse(LangId::IncorrectVal, EditBreakSec);
}
