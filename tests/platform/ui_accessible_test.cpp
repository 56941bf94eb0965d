// What the accessibility bridge reads of a template dialog: every control
// named by its visible text, fields named by the static text in front of
// them, roles and states, and the label's "&" letter reaching its field.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest/QTest>
#include <memory>

#include "platform/ui/menu_template.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_field_labels.h"
#include "platform/ui/ui_services.h"
#include "tests/support/qt_app.h"

namespace {

using K = ControlKind;

// Position decides which label names a field. "Dateien:" and "&Verzeichnisse:" both come before
// the two lists, so taking the nearest earlier entry would name list 20 wrongly; the column above
// it gives the right one. Elsewhere the label stands to the left in the same row. Entries with id
// -1 are not looked up by the tests.
constexpr ControlTemplate kFields[] = {
    {-1, K::kLabel, "&Name:", 0, 0},
    {10, K::kEdit, "", 0, 1},
    {-1, K::kLabel, "Passwort:", 1, 0},
    {11, K::kEdit, "", 1, 1, 1, 1, kStylePassword | kStyleDisabled},
    {-1, K::kLabel, "Dateien:", 2, 0},
    {-1, K::kLabel, "&Verzeichnisse:", 2, 1},
    {20, K::kList, "", 3, 0},
    {21, K::kList, "", 3, 1},
    // A value field is no label: the field after it stays unnamed by it.
    {-1, K::kLabel, "Größe:", 4, 0},
    {30, K::kLabel, "", 4, 1, 1, 1, kStyleFrame},
    {12, K::kEdit, "", 4, 2},
    // A label the program changes names its field by what it shows now.
    {31, K::kLabel, "Pfad", 5, 0},
    {13, K::kEdit, "", 5, 1},
    // A check box that switches the field behind it on names it too.
    {43, K::kCheck, "Ex&tension", 6, 0, 1, 1, kStyleAutoRadio},
    {14, K::kEdit, "", 6, 1},
};
// One radio button can be pressed and the other is disabled, so the press action can be tried on
// both.
constexpr ControlTemplate kChoices[] = {
    {40, K::kRadio, "&XOR", 0, 0, 1, 1, kStyleGroupStart | kStyleAutoRadio},
    {41, K::kRadio, "DES I", 0, 1, 1, 1, kStyleAutoRadio | kStyleDisabled},
    {42, K::kCheck, "&Rekursiv", 1, 0, 1, 1, kStyleAutoRadio},
};
constexpr ControlTemplate kButtons[] = {
    {1, K::kButton, "OK", 0, 0, 1, 1, kStyleDefault},
    {2, K::kButton, "Cancel", 0, 1},
    {50, K::kButton, "&Hex", 0, 2, 1, 1, kStyleDisabled},
};
// The middle group alone has a title, which its box must report as its accessible name.
constexpr GroupTemplate kGroups[] = {
    {"", 0, 0, 1, 1, kFields},
    {"&Algorithmus", 1, 0, 1, 1, kChoices},
    {"", 2, 0, 1, 1, kButtons, GroupLayout::kButtonRow},
};
constexpr DialogTemplate kTemplate{90, "Probe der Namen", kGroups, 0};

// Qt keeps the interface and owns it, so callers must not delete it. The result is null when a
// widget has none.
QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

class UiAccessibleTest : public ::testing::Test {
 protected:
  // Widgets cannot be built before there is a QApplication, so this comes ahead of the first
  // dialog.
  void SetUp() override { TestApplication(); }
};

TEST_F(UiAccessibleTest, EveryControlIsNamedByItsVisibleTextOrTheLabelInFrontOfIt) {
  UiDialog dialog(kTemplate, nullptr);
  struct Case {
    int id;
    const char* name;
    QAccessible::Role role;
    bool disabled;
  };
  // Edit 12 expects an empty name because a framed value field stands between it and "Größe:".
  // Edit 14 and check box 43 share "Extension", since the check box also serves as the label. The
  // "&" marks are absent from the expected names.
  const Case cases[] = {
      {10, "Name:", QAccessible::EditableText, false},
      {11, "Passwort:", QAccessible::EditableText, true},
      {20, "Dateien:", QAccessible::List, false},
      {21, "Verzeichnisse:", QAccessible::List, false},
      {12, "", QAccessible::EditableText, false},
      {13, "Pfad", QAccessible::EditableText, false},
      {14, "Extension", QAccessible::EditableText, false},
      {43, "Extension", QAccessible::CheckBox, false},
      {40, "XOR", QAccessible::RadioButton, false},
      {41, "DES I", QAccessible::RadioButton, true},
      {42, "Rekursiv", QAccessible::CheckBox, false},
      {1, "OK", QAccessible::Button, false},
      {2, "Cancel", QAccessible::Button, false},
      {50, "Hex", QAccessible::Button, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    QAccessibleInterface* control = Accessible(dialog.Item(c.id));
    // The lines below use the pointer, so a missing interface ends the test here.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(control->role(), c.role);
    EXPECT_EQ(control->state().disabled, c.disabled);
  }
  QAccessibleInterface* window = Accessible(&dialog);
  EXPECT_EQ(window->text(QAccessible::Name), "Probe der Namen");
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  // OK carries the default style and Cancel does not; the bridge has to tell them apart.
  EXPECT_TRUE(Accessible(dialog.Item(1))->state().defaultButton);
  EXPECT_FALSE(Accessible(dialog.Item(2))->state().defaultButton);
  dialog.SetItemText(31, "Ziel");
  // The label was changed after the dialog was built, so a name fixed at construction would still
  // read "Pfad".
  EXPECT_EQ(Accessible(dialog.Item(13))->text(QAccessible::Name), "Ziel");
  // The parent of a radio button is the box of its group.
  QAccessibleInterface* group = Accessible(dialog.Item(40)->parentWidget());
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), "Algorithmus");
}

TEST_F(UiAccessibleTest, AFieldIsLabelledByItsLabelAndTheLabelsLetterReachesIt) {
  UiDialog dialog(kTemplate, nullptr);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Qt delivers shortcuts within the active window, so the key clicks below would be lost before
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  // The bridge's labelled-by relation points from the edit to its label.
  QAccessibleInterface* edit = Accessible(dialog.Item(10));
  const auto labels = edit->relations(QAccessible::Label);
  // Checked before the first element is read; exactly one label may claim the field.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Name:");

  for (auto [letter, id] : {std::pair{Qt::Key_N, 10}, std::pair{Qt::Key_V, 21}}) {
    // Focus is put on the OK button before each key, so the letter itself must move it. Alt+N
    // leads to edit 10 and Alt+V to list 21, by the marked letters of their labels.
    dialog.Item(1)->setFocus();
    QTest::keyClick(&dialog, letter, Qt::AltModifier);
    EXPECT_EQ(dialog.FocusItem(), id);
  }
}

TEST_F(UiAccessibleTest, ARadioButtonIsReportedAsOneWithItsStateAndPressAction) {
  UiDialog dialog(kTemplate, nullptr);
  QAccessibleInterface* xor_ = Accessible(dialog.Item(40));
  EXPECT_FALSE(xor_->state().checked);
  EXPECT_TRUE(xor_->state().checkable);
  xor_->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialog.IsButtonChecked(40));
  EXPECT_TRUE(xor_->state().checked);
  // A disabled one stays as it is.
  Accessible(dialog.Item(41))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog.IsButtonChecked(41));
}

// The tab splits an item's text from its shortcut: "&Beenden\tAlt+F4" is shown as "Beenden" and
// gets Alt+F4 as its key.
constexpr MenuItemTemplate kFileItems[] = {{100, "&Auswählen..."}, {101, "&Beenden\tAlt+F4"}};
constexpr PopupTemplate kPopups[] = {{"&Datei", kFileItems}};
constexpr MenuTemplate kMenu{"PROBE", kPopups};

TEST_F(UiAccessibleTest, AMenuItemIsNamedByItsTextWithItsKeyShownApart) {
  QWidget window;
  std::vector<int> chosen;
  QMenuBar* bar = BuildMenuBar(
      kMenu, &window, [&](int id) { chosen.push_back(id); }, [](int) {});
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Accessible(bar)->child(0)->text(QAccessible::Name), "Datei");
  QAccessibleInterface* items = Accessible(file);
  ASSERT_EQ(items->childCount(), 2);
  EXPECT_EQ(items->child(0)->text(QAccessible::Name), "Auswählen...");
  EXPECT_EQ(items->child(1)->text(QAccessible::Name), "Beenden");
  EXPECT_EQ(items->child(1)->role(), QAccessible::MenuItem);
  EXPECT_EQ(file->actions()[1]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  file->actions()[1]->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(chosen, std::vector<int>{101});
}

// A window whose button 50 and menu item 100 each open a modal dialog (91);
// the dialog opened is answered when it shows, and noted.
constexpr ControlTemplate kOpenerButtons[] = {{50, K::kButton, "&Öffnen", 0, 0}};
constexpr GroupTemplate kOpenerGroups[] = {{"", 0, 0, 1, 1, kOpenerButtons}};
constexpr DialogTemplate kOpenerTemplate{92, "Öffner", kOpenerGroups, 0};
constexpr GroupTemplate kInnerGroups[] = {{"", 0, 0, 1, 1, kButtons, GroupLayout::kButtonRow}};
constexpr DialogTemplate kInnerTemplate{91, "Geöffnet", kInnerGroups, 0};

class Opener : public UiDialog {
 public:
  Opener() : UiDialog(kOpenerTemplate, nullptr) {}
  void Open(int id) {
    commands.push_back(id);
    UiDialog inner(kInnerTemplate, this);
    inner.RunModal();
  }
  std::vector<int> commands;

 protected:
  void OnCommand(int id, int notification) override {
    if (id == 50 && notification == kBnClicked) Open(id);
  }
};

class BridgeActionTest : public UiAccessibleTest {
 protected:
  void SetUp() override {
    UiAccessibleTest::SetUp();
    SetDialogAnswer(91, [this](UiDialog& inner) {
      answered_.push_back(inner.Number());
      inner.EndDialog(0);
    });
    opener_ = std::make_unique<Opener>();
    menu_ = BuildMenuBar(
        kMenu, opener_.get(), [this](int id) { opener_->Open(id); }, [](int) {});
    opener_->show();
  }
  void TearDown() override {
    ClearDialogAnswers();
    opener_.reset();
  }

  // The press action of the opener's button, or of its first menu item.
  QAccessibleActionInterface* Press(bool menuItem) {
    QAccessibleInterface* control = menuItem ? Accessible(menu_->actions()[0]->menu())->child(0)
                                             : Accessible(opener_->Item(50));
    return control->actionInterface();
  }

  std::unique_ptr<Opener> opener_;
  QMenuBar* menu_ = nullptr;
  std::vector<int> answered_;
};

TEST_F(BridgeActionTest, APressReturnsAtOnceAndItsCommandThenRunsAsAClickWould) {
  for (const bool menuItem : {false, true}) {
    SCOPED_TRACE(menuItem ? "menu item" : "button");
    opener_->commands.clear();
    answered_.clear();
    // Were the command run inside the action, the dialog it opens would run
    // (and be answered) before the action returned.
    Press(menuItem)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(opener_->commands.empty());
    EXPECT_TRUE(answered_.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answered_.empty(); }, 2000));
    EXPECT_EQ(opener_->commands, std::vector<int>{menuItem ? 100 : 50});
  }
}

TEST_F(BridgeActionTest, AWindowBlockedByAModalDialogStartsNoCommand) {
  // While dialog 93 is open, the opener's button and menu item are pressed
  // through the bridge and clicked with the mouse; 93 closes once those
  // presses have had time to run.
  constexpr DialogTemplate kBlocking{93, "Modal", kInnerGroups, 0};
  SetDialogAnswer(93, [this](UiDialog& blocking) {
    Press(false)->doAction(QAccessibleActionInterface::pressAction());
    Press(true)->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(opener_->Item(50), Qt::LeftButton);
    QTest::qWait(300);
    blocking.EndDialog(0);
  });
  UiDialog blocking(kBlocking, nullptr);
  blocking.RunModal();
  QTest::qWait(200);
  EXPECT_TRUE(opener_->commands.empty());
  EXPECT_TRUE(answered_.empty());
  // Unblocked, the same press works.
  Press(false)->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !answered_.empty(); }, 2000));
}

TEST(UiFieldLabels, MnemonicMarksAreDroppedFromNames) {
  EXPECT_EQ(WithoutMnemonic("&Name:"), "Name:");
  EXPECT_EQ(WithoutMnemonic("De&Crypt"), "DeCrypt");
  // A doubled mark stands for a real ampersand and is reduced to one.
  EXPECT_EQ(WithoutMnemonic("Lesen && Schreiben"), "Lesen & Schreiben");
  // A mark with no letter after it marks nothing and is kept.
  EXPECT_EQ(WithoutMnemonic("Ende &"), "Ende &");
}

}  // namespace
