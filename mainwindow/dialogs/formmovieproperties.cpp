#include "mainwindow/dialogs/formmovieproperties.h"

#include "language/applylanguage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormMovieProperties::TFormMovieProperties(const QList<std::pair<QString, QString>>& properties, QWidget* parent,
                                           TAppInfo* appInfo)
    : TavimorDialog("FormMovieProperties", FormCode::None, parent, appInfo)
{
    setWindowTitle(QStringLiteral("Właściwości pliku wideo"));
    resize(480, 420);
    ListProperties = new QTableWidget(int(properties.size()), 2, this);
    ListProperties->setObjectName(QStringLiteral("ListProperties"));
    ListProperties->horizontalHeader()->hide();
    ListProperties->verticalHeader()->hide();
    ListProperties->horizontalHeader()->setStretchLastSection(true);
    ListProperties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < properties.size(); ++row) {
        ListProperties->setItem(row, 0, new QTableWidgetItem(properties[row].first));
        ListProperties->setItem(row, 1, new QTableWidgetItem(properties[row].second));
    }
    ListProperties->resizeColumnToContents(0);

    ButtonClose = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListProperties);
    layout->addLayout(buttons);
}
