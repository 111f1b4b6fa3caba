/*
 * Shows usage totals in read-only fields and can reset them. The constructor lays out a grid of
 * captions and fields; ShowValues then hands the starting date, the working time and the record to
 * ComputeStatistics and spreads the resulting texts over the fields. Some fields are inputs as
 * well as output: the starting date is read back from its own field, and the run, movie and
 * subtitle counts are not written by ShowValues. The reset therefore sets those fields itself,
 * clears the record and then calls ShowValues again.
 */
#include "mainwindow/dialogs/formstatistics.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "settings/statistics.h"
#include "settings/tappinfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Makes a field that can be neither edited nor reached with Tab, so the keyboard moves between the
// two buttons. The button colour role sets it apart from a field for typing.
QLineEdit* valueField(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setBackgroundRole(QPalette::Button);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// The record is kept by reference and has to outlive the dialog.
TFormStatistics::TFormStatistics(TAppInfo& appInfo, QWidget* parent)
    : TavimorDialog("FormStatistics", FormCode::Statistics, parent, &appInfo), m_app(appInfo)
{
    setWindowTitle(QStringLiteral("Statystyki"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(424, 424);

    EditDateFrom = valueField(this, "EditDateFrom");
    EditDateTo = valueField(this, "EditDateTo");
    EditDaysCount = valueField(this, "EditDaysCount");
    EditExecuteCount = valueField(this, "EditExecuteCount");
    EditTimeCountD = valueField(this, "EditTimeCountD");
    EditTimeCountH = valueField(this, "EditTimeCountH");
    EditTimeCountM = valueField(this, "EditTimeCountM");
    EditTimeCountS = valueField(this, "EditTimeCountS");
    EditTimePerDay = valueField(this, "EditTimePerDay");
    EditMoviesCount = valueField(this, "EditMoviesCount");
    EditSubtitlesCount = valueField(this, "EditSubtitlesCount");
    EditTotalMovieSize = valueField(this, "EditTotalMovieSize");
    EditTotalSubSize = valueField(this, "EditTotalSubSize");
    EditTotalMovieTime = valueField(this, "EditTotalMovieTime");
    EditMovieTimePerDay = valueField(this, "EditMovieTimePerDay");

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds one caption and field and moves on to the next row. Without a unit the field spans
    // columns 1 and 2; with one it takes column 1 and leaves column 2 to the unit label.
    auto addRow = [&](const char* name, const QString& text, QWidget* field, const char* unitName = nullptr,
                      const QString& unit = QString()) {
        grid->addWidget(label(this, name, text), row, 0);
        grid->addWidget(field, row, 1, 1, unitName ? 1 : 2);
        if (unitName)
            grid->addWidget(label(this, unitName, unit), row, 2);
        ++row;
    };
    addRow("Label1", QStringLiteral("Statystyki zbierane od:"), EditDateFrom);
    addRow("Label2", QStringLiteral("do:"), EditDateTo);
    addRow("Label3", QStringLiteral("przez dni:"), EditDaysCount);
    addRow("Label4", QStringLiteral("Tavimor uruchomiony byl razy:"), EditExecuteCount);
    auto* time = new QHBoxLayout;
    time->addWidget(EditTimeCountD);
    time->addWidget(label(this, "Label5", QStringLiteral("dni oraz:")));
    for (auto [edit, name, unit] : {std::tuple{EditTimeCountH, "Label6", "g"}, std::tuple{EditTimeCountM, "Label7", "m"},
                                    std::tuple{EditTimeCountS, "Label8", "s"}}) {
        time->addWidget(edit);
        time->addWidget(label(this, name, QLatin1String(unit)));
    }
    grid->addWidget(label(this, "Label9", QStringLiteral("Łączny czas pracy programu:")), row, 0);
    // The row number goes up here, after the caption has used it, so the caption and the four time
    // fields share a row.
    grid->addLayout(time, row++, 1, 1, 2);
    addRow("Label10", QStringLiteral("Średni dzienny czas pracy:"), EditTimePerDay, "Label11", QStringLiteral("minut"));
    addRow("Label12", QStringLiteral("Ilość wczytanych filmów:"), EditMoviesCount);
    addRow("Label13", QStringLiteral("Ilość wczytanych napisów:"), EditSubtitlesCount);
    addRow("Label14", QStringLiteral("Łączny rozmiar wczytanych filmów:"), EditTotalMovieSize);
    addRow("Label15", QStringLiteral("Łączny rozmiar wczytanych napisów:"), EditTotalSubSize);
    addRow("Label16", QStringLiteral("Łączna długość trwania wczytanych filmów:"), EditTotalMovieTime, "Label17",
           QStringLiteral("godzin"));
    addRow("Label18", QStringLiteral("Średna dzienna długość filmów:"), EditMovieTimePerDay, "Label19",
           QStringLiteral("godzin"));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Zeruj"));
    SpeedButton1->setToolTip(QStringLiteral("Zeruje statystyki"));
    SpeedButton1->setAutoRaise(true);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormStatistics::SpeedButton1Click);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(SpeedButton1, row, 0, Qt::AlignLeft);
    grid->addWidget(Button1, row, 2);
}

void TFormStatistics::ShowValues()
{
    // The stored working time leaves out the present run, which is added here: 3600 stored and 120
    // for this run count as 3720. The cast makes the sum 64 bits wide. The starting date has to be
    // in its field before this call.
    const StatisticsValues v = ComputeStatistics(QDate::currentDate(), EditDateFrom->text(),
                                                 qint64(m_app.WorkingTime) + m_app.RunSeconds(), m_app);
    EditDateTo->setText(v.dateTo);
    EditDaysCount->setText(v.daysCount);
    EditTimePerDay->setText(v.timePerDay);
    EditTimeCountD->setText(v.timeDays);
    EditTimeCountH->setText(v.timeHours);
    EditTimeCountM->setText(v.timeMinutes);
    EditTimeCountS->setText(v.timeSeconds);
    EditTotalMovieTime->setText(v.totalMovieTime);
    EditTotalMovieSize->setText(v.totalMovieSize);
    EditTotalSubSize->setText(v.totalSubSize);
    EditMovieTimePerDay->setText(v.movieTimePerDay);
}

void TFormStatistics::SpeedButton1Click()
{
    // Any answer but Yes, closing the question included, leaves the fields and the record as they
    // were.
    if (m_app.MessageBox(LangStr[LangId::Reset], LangStr[LangId::CaptionQuestion],
                         MsgBox::YesNo | MsgBox::IconQuestion) != MsgBox::IdYes)
        return;
    // The date has to change before ShowValues, which computes the period from this field's text.
    EditDateFrom->setText(StatisticsDateText(QDate::currentDate()));
    EditExecuteCount->setText(QStringLiteral("0"));
    EditMoviesCount->setText(QStringLiteral("0"));
    EditSubtitlesCount->setText(QStringLiteral("0"));
    // The new run and the cleared totals also come before ShowValues, since it reads both. The run
    // count is set to 0 in its field alone; the two file counts are cleared in the field and in
    // the record.
    m_app.StartRun();
    m_app.WorkingTime = m_app.TotalMovieTime = m_app.TotalMovieSize = m_app.TotalSubtitlesSize = 0;
    m_app.MovieCount = m_app.SubtitleCount = 0;
    ShowValues();
}
