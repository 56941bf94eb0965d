#pragma once
#include <QDialog>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/text_shortener.h"

class QListWidget;

// A dialog built from a template. Controls are reached by id; the dialog's
// procedure is the subclass, which gets commands as (id, notification),
// timer ticks and hover changes, and ends a modal run with EndDialog.
class UiDialog : public QDialog {
  Q_OBJECT

 public:
  UiDialog(const DialogTemplate& dialogTemplate, QWidget* parent);
  ~UiDialog() override;

  int Number() const { return number_; }

  // Runs the dialog modally and returns the value given to EndDialog. A test
  // answer registered for this dialog's number runs once the dialog is open.
  int RunModal();
  // Initialises the dialog for modeless use; the caller places and shows it.
  void CreateModeless();
  void EndDialog(int value);
  bool Ended() const { return ended_; }

  // Delivers a command to the procedure, as a control or another window would.
  void Command(int id, int notification = kBnClicked) { OnCommand(id, notification); }

  QWidget* Item(int id) const;
  bool HasItem(int id) const { return Item(id) != nullptr; }

  // Texts are UTF-8. A text set from file-name bytes reads back as the same
  // bytes as long as the user has not changed it. The bytes and the text an
  // edit or label held before are wiped when it gets a new one.
  std::string ItemText(int id) const;
  void SetItemText(int id, std::string_view text);
  void LimitText(int id, int maxLength);
  // A label that shortens what does not fit (kStyleEllipsis) shortens it
  // with shorten, as long as one of its results fits, instead of in the
  // middle.
  void SetItemShortener(int id, TextShortener shorten);

  // Edit fields: read-only (shown by the background) or editable again;
  // masked (each character shown as a dot) or plain.
  void SetItemReadOnly(int id, bool readOnly);
  bool IsItemReadOnly(int id) const;
  void SetItemMasked(int id, bool masked);
  bool IsItemMasked(int id) const;

  void EnableItem(int id, bool enable);
  bool IsItemEnabled(int id) const;
  void CheckButton(int id, bool checked);
  bool IsButtonChecked(int id) const;
  // Checks `id` and clears every other radio button with an id in [first, last].
  void CheckRadioButton(int first, int last, int id);
  void SetFocusItem(int id);
  // Id of the control that has the focus, or 0.
  int FocusItem() const;

  // List boxes. Sorted lists insert without regard to case.
  void ListReset(int id);
  int ListAddString(int id, std::string_view text);
  // Adds many lines at once. A sorted list puts them where ListAddString
  // would, one after the other, but sorts and rebuilds its view only once;
  // the marks of the lines it held stay.
  void ListAddStrings(int id, const std::vector<std::string>& texts);
  void ListDeleteString(int id, int index);
  int ListCount(int id) const;
  std::string ListText(int id, int index) const;
  int ListCurSel(int id) const;      // marked line of a single-selection list, or -1
  int ListCaretIndex(int id) const;  // the line at the cursor, or -1
  void ListSetCurSel(int id, int index);
  std::vector<int> ListSelItems(int id) const;
  void ListSetSel(int id, int index, bool selected);
  int ListFindExact(int id, std::string_view text) const;  // -1 if absent

  // What a user does, for tests and for the procedure itself: the commands
  // follow exactly as they would from mouse or keyboard.
  void ClickItem(int id);
  void PickListLine(int id, int index);
  void DoubleClickListLine(int id, int index);

  void SetTimer(int timerId, int milliseconds);
  void KillTimer(int timerId);

 protected:
  // Runs before the dialog shows. True lets the dialog give the focus to
  // its first control; false says the procedure has set the focus itself.
  // Either way the dialog runs, unless the procedure ended it here.
  virtual bool OnInitDialog() { return true; }
  virtual void OnCommand(int id, int notification) {
    (void)id;
    (void)notification;
  }
  virtual void OnTimer(int timerId) { (void)timerId; }
  // The mouse moved onto another control (0: the dialog's own surface).
  virtual void OnHover(int id) { (void)id; }

  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  // What SetItemText gave an edit or label: the bytes it reads back while
  // it still shows that text.
  struct RawText {
    std::string bytes;
    QString shown;
  };

  void Build(const DialogTemplate& dialogTemplate);
  QListWidget* List(int id) const;
  void Watch(QWidget* widget, int id);
  std::string TextOf(const QWidget* widget, const QString& current) const;
  void Remember(const QWidget* widget, std::string_view bytes, const QString& shown);
  // Empties the fields marked secret (kStyleSecret).
  void WipeSecretItems();

  int number_;
  int helpContext_;
  int endValue_ = 0;
  bool ended_ = false;
  bool listNotify_ = true;  // false while the program itself changes a list
  int hoverId_ = -1;
  int defaultButton_ = 0;
  std::map<int, QWidget*> items_;
  std::map<QObject*, int> watchedIds_;
  std::map<int, int> timers_;  // dialog timer id -> Qt timer id
  std::map<const QWidget*, RawText> rawTexts_;
  std::vector<int> secretItems_;
};
