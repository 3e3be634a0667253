/*
 * Shows the possessive endings in a dialog with a grid, a block of notes under it and two buttons.
 * The constructor sets up the widgets, then has the grid filled from a freshly built endings
 * model, and only then lays them out, because the width limit of the notes comes from the width
 * measured during filling. Helper functions turn one model cell into its visible text and its
 * spoken name. The text for the clipboard is made from a second build of the same model.
 */
#include "possessive/endingswindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/exercisewindow.h"
#include "possessive/endingstable.h"
#include "ui/guard.h"

namespace possessive {

namespace {

// Rows of the table in view; the others scroll.
constexpr int rowsInView = 16;

QString cellText(const EndingCell& cell) {
  // Without an example noun the cell shows just the ending, "-om" instead of "-om  (ablak →
  // ablakom)".
  if (cell.noun.isEmpty()) return cell.ending;
  return QStringLiteral("%1  (%2 → %3)").arg(cell.ending, cell.noun, cell.form);
}

// What a screen reader says of a cell: where it stands in the table and what it holds.
QString cellName(const EndingsSection& section, int person, VowelGroup group,
                 const EndingCell& cell) {
  QString name = QStringLiteral("%1, %2, %3: %4")
                     .arg(section.title, personTitle(person), columnTitle(group), cell.ending);
  if (!cell.noun.isEmpty()) name += QStringLiteral(", %1: %2").arg(cell.noun, cell.form);
  return name;
}

// Leaves out the editable flag but keeps selection, so cells can still be marked. The caller owns
// the item until it hands it to the table.
QTableWidgetItem* readOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QString notesText(const EndingsTable& model) {
  QStringList lines = model.notes;
  lines << QStringLiteral("Stem changes:");
  for (const QString& change : model.stemChanges) lines << QStringLiteral("• ") + change;
  return lines.join(u'\n');
}

}  // namespace

EndingsWindow::EndingsWindow(QWidget* parent)
    : QDialog(parent),
      endings(new QTableWidget(this)),
      notes(new QLabel(this)),
      copyButton(framework::makeButton(this, "copyEndingsButton", QStringLiteral("&Copy"))),
      closeButton(framework::makeButton(this, "closeEndingsButton", QStringLiteral("Close"))) {
  setObjectName(QStringLiteral("endingsWindow"));
  setWindowTitle(QStringLiteral("Possessive endings"));
  // Closing deletes the dialog, so it must be created with new, and a pointer kept elsewhere
  // dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  endings->setObjectName(QStringLiteral("endingsTable"));
  endings->setAccessibleName(QStringLiteral("Possessive endings"));
  endings->setAccessibleDescription(QStringLiteral(
      "Rows by possessor person in parts by kind of possession, columns by the vowels of the "
      "noun; each cell an ending with a noun and its form"));
  endings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  endings->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Tab leaves the table for the next widget instead of stepping through the cells.
  endings->setTabKeyNavigation(false);
  endings->setWordWrap(false);
  notes->setObjectName(QStringLiteral("endingsNotes"));
  notes->setWordWrap(true);
  // Keeps Qt from guessing that the text is rich text.
  notes->setTextFormat(Qt::PlainText);
  notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  copyButton->setAccessibleDescription(QStringLiteral("Copies the table of endings as text"));
  fillTable();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyButton);
  buttons->addStretch(1);
  buttons->addWidget(closeButton);
  auto* column = new QVBoxLayout(this);
  column->addWidget(endings);
  column->addWidget(notes);
  column->addLayout(buttons);
  // Needs the minimum width that fillTable sets; the notes wrap within the table's width instead
  // of widening the window.
  notes->setMaximumWidth(endings->minimumWidth());

  // Made once here and captured by value, since the lambda outlives this local.
  const QString copied = endingsText(endingsTable());
  ui::connectGuarded(
      copyButton, &QPushButton::clicked, this,
      [copied] { QGuiApplication::clipboard()->setText(copied); }, "EndingsWindow copy");
  ui::connectGuarded(closeButton, &QPushButton::clicked, this, &QDialog::close,
                     "EndingsWindow close");
}

// One title row for each part, spanning the columns, then one row for each person.
void EndingsWindow::fillTable() {
  const EndingsTable model = endingsTable();
  // The columns must exist before their labels are set, as labels beyond the column count are
  // ignored.
  endings->setColumnCount(static_cast<int>(endingColumns.size()));
  QStringList columns;
  for (const VowelGroup group : endingColumns) columns << columnTitle(group);
  endings->setHorizontalHeaderLabels(columns);
  std::vector<std::pair<int, QString>> titles;
  for (const EndingsSection& section : model.sections) {
    const int titleRow = endings->rowCount();
    // Growing the table keeps the rows already filled. A first part with six persons takes rows 0
    // to 6, so the next title lands on row 7.
    endings->setRowCount(titleRow + 1 + static_cast<int>(section.rows.size()));
    titles.emplace_back(titleRow, section.title);
    // An empty header item keeps the row's number from showing beside the title.
    endings->setVerticalHeaderItem(titleRow, new QTableWidgetItem(QString()));
    for (std::size_t row = 0; row < section.rows.size(); ++row) {
      const int person = section.persons.at(row);
      const int tableRow = titleRow + 1 + static_cast<int>(row);
      endings->setVerticalHeaderItem(tableRow, new QTableWidgetItem(personTitle(person)));
      for (std::size_t column = 0; column < endingColumns.size(); ++column) {
        const EndingCell& cell = section.rows.at(row).at(column);
        auto* item = readOnlyItem(cellText(cell));
        item->setData(Qt::AccessibleTextRole,
                      cellName(section, person, endingColumns.at(column), cell));
        endings->setItem(tableRow, static_cast<int>(column), item);
      }
    }
  }
  notes->setText(notesText(model));
  // Every column whole, without scrolling sideways; the titles span the columns and take no part
  // in their widths.
  endings->resizeColumnsToContents();
  QFont bold = endings->font();
  bold.setBold(true);
  // Titles were held back until the columns were measured; now each goes into column 0 and spans
  // the row.
  for (const auto& [row, text] : titles) {
    auto* title = readOnlyItem(text);
    title->setFont(bold);
    endings->setItem(row, 0, title);
    endings->setSpan(row, 0, 1, endings->columnCount());
  }
  endings->resizeRowsToContents();
  endings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always shown, so the width summed below can count on its space.
  endings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  int width = endings->verticalHeader()->sizeHint().width() +
              endings->verticalScrollBar()->sizeHint().width() + 2 * endings->frameWidth();
  for (int column = 0; column < endings->columnCount(); ++column)
    width += endings->columnWidth(column);
  endings->setMinimumWidth(width);
  // Row 1 is the first person row, as row 0 holds a title; its height stands for all rows in view.
  endings->setMinimumHeight(endings->horizontalHeader()->sizeHint().height() +
                            rowsInView * endings->rowHeight(1) + 2 * endings->frameWidth());
}

}  // namespace possessive
