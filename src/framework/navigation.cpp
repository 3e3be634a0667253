/*
 * Moves the learner from one window to another by a table with one row for each button.
 * connectNavigation() ties the buttons of a window to their rows, and a click runs navigate(),
 * which sets the exercise code, shows the target, adjusts its buttons and captions and unloads the
 * source last. Windows, buttons and labels are matched by name, and a button or label that is not
 * found is passed over without a message, so a renamed widget must be renamed in the table too.
 */
#include "framework/navigation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>

#include "framework/shared.h"
#include "ui/guard.h"
#include "ui/windows.h"

namespace framework {

namespace {

struct Caption {
  const char* label;
  const char* text;
};

// One launch or go-to button that leaves its window.
struct NavigationRow {
  const char* window;
  const char* button;
  // Without a value, as in the rows to d5, currentExercise keeps what it held before.
  std::optional<int> code;
  const char* target;
  // The target's own button for the exercise just opened, disabled because the learner is already
  // there.
  const char* disabledInTarget;
  std::array<Caption, 2> captions;
};

// Fills the second place of rows that set one caption; navigate() skips it by its null label.
constexpr Caption noCaption{nullptr, nullptr};
constexpr Caption label7Mixed{"Label7", "1a-f."};
constexpr Caption label2Mixed{
    "Label2", "Put in the correct plural possessive suffixes. (Singluar and plural)"};
constexpr Caption label7Plus{"Label7", "1+."};
constexpr Caption label2Plus{
    "Label2",
    "Put in the correct (singular) possessive suffixes. (Possessor: singluar and plural)"};
constexpr Caption label2Gaps{"Label2", "2. Put in the missing suffixes"};
constexpr Caption label2Verbs{"Label2", "3. Select the right verb and complete the phrase."};
constexpr Caption label2Words{"Label2", "4. Put in the right word."};

// The click handlers keep references to these rows, so the table must last as long as the program.
const NavigationRow rows[] = {
    {"chooser", "exercise1MixedButton", 8, "d1", "Command6", {label7Mixed, label2Mixed}},
    {"chooser", "exercise1PlusButton", 7, "d1", "Command16", {label7Plus, label2Plus}},
    {"chooser", "exercise2Button", std::nullopt, "d5", "Command11", {label2Gaps, noCaption}},
    {"chooser", "exercise3Button", 3, "d4", "Command12", {label2Verbs, noCaption}},
    {"chooser", "exercise4Button", 4, "d4", "Command13", {label2Words, noCaption}},
    {"d1", "Command7", std::nullopt, "d5", "Command11", {label2Gaps, noCaption}},
    {"d1", "Command15", 3, "d4", "Command12", {label2Verbs, noCaption}},
    {"d1", "Command8", 4, "d4", "Command13", {label2Words, noCaption}},
    {"d4", "Command10", 8, "d1", "Command6", {label7Mixed, label2Mixed}},
    {"d4", "Command14", 7, "d1", "Command16", {label7Plus, label2Plus}},
    {"d4", "Command11", std::nullopt, "d5", "Command11", {label2Gaps, noCaption}},
    {"d5", "Command8", 8, "d1", "Command6", {label7Mixed, label2Mixed}},
    {"d5", "Command14", 7, "d1", "Command16", {label7Plus, label2Plus}},
    {"d5", "Command12", 3, "d4", "Command12", {label2Verbs, noCaption}},
    {"d5", "Command13", 4, "d4", "Command13", {label2Words, noCaption}},
};

void setVisibleChild(QWidget* window, const char* name, bool visible) {
  if (auto* child = window->findChild<QWidget*>(QLatin1String(name))) child->setVisible(visible);
}

void navigate(QWidget* from, const NavigationRow& row) {
  const QString target = QLatin1String(row.target);
  // Checked before anything changes, so a step that cannot be made leaves the shared exercise code
  // alone.
  if (!ui::Windows::isLoaded(from) || !ui::Windows::isDefined(target)) return;
  // Set before the target is shown, so that whatever runs while it opens already finds the new
  // code.
  if (row.code) framework::currentExercise = *row.code;
  QWidget* window = ui::Windows::show(target);
  // The source window stays open when no target came up.
  if (!window) return;
  if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(row.disabledInTarget)))
    button->setEnabled(false);
  for (const Caption& caption : row.captions) {
    if (!caption.label) continue;
    if (auto* label = window->findChild<QLabel*>(QLatin1String(caption.label)))
      label->setText(QString::fromUtf8(caption.text));
  }
  if (target == QLatin1String("d1")) {
    setVisibleChild(window, "Label3", false);
    setVisibleChild(window, "Picture1", true);
  }
  // Comes last, so that the source goes only once the target is shown and set up.
  ui::Windows::unload(from);
}

}  // namespace

void connectNavigation(QWidget* window, const QString& windowName) {
  if (!window) return;
  for (const NavigationRow& row : rows) {
    if (windowName != QLatin1String(row.window)) continue;
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(row.button));
    if (!button) continue;
    // The window is the context object, so the connection ends with it and the handler cannot run
    // on a destroyed window.
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, &row] { ui::guarded([window, &row] { navigate(window, row); }); });
  }
}

}  // namespace framework
