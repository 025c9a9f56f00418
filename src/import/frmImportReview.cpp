#include "frmImportReview.h"

#include "common/CaptionName.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "import/ImportReviewModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A category cell edited by a drop-down of its row's list.
class CategoryChoice final : public QStyledItemDelegate {
public:
    CategoryChoice(ImportReviewModel& model, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {
    }
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("categoryEditor"));
        box->addItems(m_model.categoriesFor(index.row()));
        box->setAccessibleName(frmImportReview::tr("Category"));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
    }
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    ImportReviewModel& m_model;
};

} // namespace

frmImportReview::frmImportReview(QList<ImportLine> lines, QStringList incomeList,
    QStringList expenseList, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_model(new ImportReviewModel(
          std::move(lines), incomeList, expenseList, *services.regional, this))
{
    setObjectName(QStringLiteral("frmImportReview"));
    setWindowTitle(tr("Import Bank Statement"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    addHelpKey(this, services, QStringLiteral("import.html"));

    auto* intro = new QLabel(tr("Tick the lines to import and give each one a category. Lines the "
                                "book already holds start unticked."),
        this);
    intro->setWordWrap(true);

    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setAccessibleName(windowTitle());
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid->setItemDelegateForColumn(ImportReviewModel::Category, new CategoryChoice(*m_model, this));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(ImportReviewModel::Include, 60);
    grid->setColumnWidth(ImportReviewModel::Date, 90);
    grid->setColumnWidth(ImportReviewModel::Description, 300);
    grid->setColumnWidth(ImportReviewModel::Amount, 100);
    grid->setColumnWidth(ImportReviewModel::Category, 170);

    auto* label = new QLabel(tr("Category for the &selected lines:"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    QStringList both = incomeList + expenseList;
    both.removeDuplicates();
    both.sort(Qt::CaseInsensitive);
    cboCategory->addItems(both);
    nameAfterCaption(cboCategory, label);
    cmdSetCategory = new QPushButton(tr("Se&t"), this);
    cmdSetCategory->setObjectName(QStringLiteral("cmdSetCategory"));
    cmdSetCategory->setAutoDefault(false);
    connect(cmdSetCategory, &QPushButton::clicked, this, &frmImportReview::setCategoryOfSelected);

    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    cmdImport = new QPushButton(tr("&Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdImport->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    connect(cmdImport, &QPushButton::clicked, this, &frmImportReview::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_model, &ImportReviewModel::countsChanged, this, &frmImportReview::showCounts);
    connect(m_model, &ImportReviewModel::refused, this,
        [this](const QString& message) { m_services.prompts->message(message); });

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(label);
    chooser->addWidget(cboCategory, 1);
    chooser->addWidget(cmdSetCategory);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCounts, 1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(grid, 1);
    layout->addLayout(chooser);
    layout->addLayout(buttons);
    resize(900, 560);
    showCounts();
}

const QList<ImportLine>& frmImportReview::lines() const
{
    return m_model->lines();
}

void frmImportReview::showCounts()
{
    const int included = m_model->includedCount();
    const int left = m_model->rowCount() - included;
    int uncategorized = 0;
    for (const ImportLine& line : m_model->lines())
        uncategorized += line.included && line.category.isEmpty() ? 1 : 0;
    QString text = tr("%1 of %2 lines to import").arg(included).arg(m_model->rowCount());
    if (left > 0)
        text += tr(", %1 left out").arg(left);
    if (uncategorized > 0)
        text += tr("; %1 without a category").arg(uncategorized);
    lblCounts->setText(text + QLatin1Char('.'));
}

void frmImportReview::setCategoryOfSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        m_services.prompts->message(tr("Select the lines that take the category first."));
        return;
    }
    const int given = m_model->setCategory(rows, cboCategory->currentText());
    if (given < rows.size())
        m_services.prompts->message(
            tr("%1 of the %2 selected lines took \"%3\"; the others are of the other kind "
               "(income or expense), whose list does not hold it.")
                .arg(given)
                .arg(rows.size())
                .arg(cboCategory->currentText()));
}

void frmImportReview::accept()
{
    if (m_model->includedCount() == 0) {
        m_services.prompts->message(tr("No line is ticked, so there is nothing to import."));
        return;
    }
    if (const int row = m_model->firstWithoutCategory(); row >= 0) {
        m_services.prompts->message(tr("Line %1 of the file has no category. Give every ticked "
                                       "line a category, or untick it.")
                                        .arg(m_model->line(row).line.lineNumber));
        grid->selectRow(row);
        grid->scrollTo(m_model->index(row, ImportReviewModel::Category));
        return;
    }
    QDialog::accept();
}
