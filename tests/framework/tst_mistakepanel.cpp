/*
 * Checks the panel that lists the learner's mistakes after a run, in its two ways of use: hidden
 * while it has nothing to show, or kept in view at a constant size. Each test puts a panel in a
 * small window, hands it a MistakeLog through showLog(), with or without rule offers, and reads
 * back its buttons, list and copied text. The log supplies the lines, while the rule buttons come
 * only from the offers.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "framework/mistakelog.h"
#include "framework/mistakepanel.h"

using framework::MistakeLog;
using framework::MistakePanel;

namespace {

const QStringList ruleLabels{"Another person", "The other kind", "Stem", "Linking vowel", "-j-",
                             "Vowel harmony",  "Accent"};

// Both wrong answers name rule 3. The first entry is long on purpose of width: the wrapping test
// needs a line wider than the list.
MistakeLog logOfTwoMistakes() {
  MistakeLog log;
  log.wrong(1, QStringLiteral("fájdalomcsillapító, ti (your, plural), plural possession"),
            QStringLiteral("fájdalomcsillapítóitok"), QStringLiteral("fájdalomcsillapítóaitok"), 3);
  log.wrong(2, QStringLiteral("ház, én (my), plural possession"), QStringLiteral("házaim"),
            QStringLiteral("házim"), 3);
  return log;
}

// A window holding a panel in a column of its own, as the exercise windows do.
struct Holder {
  // The window has to be declared before the panel, which takes it as its parent. The parent
  // deletes the panel, so the panel pointer stays raw and ends with the holder.
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  MistakePanel* panel = new MistakePanel(window.get());
  Holder() {
    auto* column = new QVBoxLayout(window.get());
    column->addWidget(panel);
    window->resize(620, 300);
    window->show();
  }
};

}  // namespace

class MistakePanelTest : public QObject {
  Q_OBJECT

 private slots:
  // As the gap text and phrase windows use it: hidden while empty, shown with a list.
  void hiddenWhileEmptyByDefault() {
    Holder holder;
    QVERIFY(QTest::qWaitForWindowExposed(holder.window.get()));
    QVERIFY(!holder.panel->isVisible());
    holder.panel->showLog(logOfTwoMistakes());
    QVERIFY(holder.panel->isVisible());
    QVERIFY(holder.panel->practiseButton()->isEnabled());
    // The log names rule 3, but no offers were passed, so no button appears.
    QVERIFY(holder.panel->ruleButtons().empty());
    holder.panel->clearAndHide();
    QVERIFY(!holder.panel->isVisible());
  }

  // Kept in view, the empty panel says what it will hold, its commands wait disabled, and nothing
  // changes its size when the list and the rules come.
  void keptInViewWithRules() {
    Holder holder;
    // The labels are given before the size is measured below, so the panel knows the captions it
    // may have to make room for.
    holder.panel->offerRulePractice(ruleLabels);
    holder.panel->keepInView();
    QVERIFY(QTest::qWaitForWindowExposed(holder.window.get()));
    auto* list = holder.panel->findChild<QPlainTextEdit*>(QStringLiteral("mistakeList"));
    auto* noRule = holder.panel->findChild<QLabel*>(QStringLiteral("noRuleLine"));
    QVERIFY(holder.panel->isVisible());
    QVERIFY(!list->placeholderText().isEmpty());
    QVERIFY(noRule->isVisible() && !noRule->text().isEmpty());
    QVERIFY(!holder.panel->practiseButton()->isEnabled());
    const QSize size = holder.panel->size();

    QSignalSpy requests(holder.panel, &MistakePanel::rulePractiseRequested);
    std::vector<MistakePanel::RuleOffer> offers;
    // Rule numbers run from 10 to 16 and counts from 1 to 7, so a mix-up of position, rule and
    // count would show: the first button reads "Another person: 1" and must ask for rule 10.
    for (int rule = 0; rule < ruleLabels.size(); ++rule)
      offers.push_back({10 + rule, ruleLabels.at(rule), rule + 1});
    holder.panel->showLog(logOfTwoMistakes(), offers);
    QCOMPARE(holder.panel->size(), size);
    QVERIFY(!noRule->isVisible());
    // Asked for after showLog(), because the buttons follow the offers of the latest call.
    const std::vector<QPushButton*> buttons = holder.panel->ruleButtons();
    QCOMPARE(buttons.size(), offers.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      QCOMPARE(buttons.at(i)->text(),
               QStringLiteral("%1: %2").arg(offers.at(i).label).arg(offers.at(i).count));
      QVERIFY(buttons.at(i)->isVisible());
      // Each caption reads whole.
      QVERIFY(buttons.at(i)->fontMetrics().horizontalAdvance(buttons.at(i)->text()) <
              buttons.at(i)->width());
      QTest::mouseClick(buttons.at(i), Qt::LeftButton);
      // The signal carries the rule's number, not the button's place in the row.
      QCOMPARE(requests.last().first().toInt(), offers.at(i).rule);
    }
    // One request for each click, 7 in all; a signal sent twice would pass the check in the loop
    // but not this one.
    QCOMPARE(requests.size(), int(offers.size()));
    QVERIFY(holder.panel->copiedText().endsWith(
        QStringLiteral("\n\nRules missed: Another person: 1, The other kind: 2, Stem: 3, "
                       "Linking vowel: 4, -j-: 5, Vowel harmony: 6, Accent: 7")));

    // A run whose mistakes name no rule says so.
    MistakeLog unnamed;
    // No rule is passed, so this mistake counts as a try but for no rule.
    unnamed.wrong(5, QStringLiteral("kert"), QStringLiteral("kertjeim"), QStringLiteral("xyz"));
    holder.panel->showLog(unnamed, {});
    QVERIFY(holder.panel->ruleButtons().empty());
    QVERIFY(noRule->isVisible());
    QVERIFY(noRule->text().contains(QStringLiteral("no rule")));
    // Without offers the copied text is the log's text alone, with no "Rules missed" paragraph.
    QCOMPARE(holder.panel->copiedText(), unnamed.text());

    // Once the panel is kept in view, this call empties it but does not hide it, unlike in the
    // first test.
    holder.panel->clearAndHide();
    QVERIFY(holder.panel->isVisible());
    QCOMPARE(holder.panel->size(), size);
    QVERIFY(list->toPlainText().isEmpty());
    QVERIFY(!holder.panel->practiseButton()->isEnabled());
  }

  // Each mistake reads whole: long lines wrap, and nothing scrolls sideways.
  void longMistakesWrap() {
    Holder holder;
    holder.panel->keepInView();
    holder.panel->setVisibleLines(4);
    holder.panel->showLog(logOfTwoMistakes());
    // The list gets its real width and height only when the window has been laid out, and the
    // measurements below depend on both.
    QVERIFY(QTest::qWaitForWindowExposed(holder.window.get()));
    auto* list = holder.panel->findChild<QPlainTextEdit*>(QStringLiteral("mistakeList"));
    QCOMPARE(list->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QString first = list->toPlainText().section(u'\n', 0, 0);
    // Shows that the first mistake cannot fit on one line here; if it did, the wrap settings above
    // would be checked without a line that needs them.
    QVERIFY(list->fontMetrics().horizontalAdvance(first) > list->viewport()->width());
    // Four lines in view.
    QVERIFY(list->viewport()->height() >= 4 * list->fontMetrics().lineSpacing());
  }
};

QTEST_MAIN(MistakePanelTest)
#include "tst_mistakepanel.moc"
