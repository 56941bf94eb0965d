#pragma once
#include <QPixmap>
#include <QWidget>

// The screen lock's view: a copy of part of the screen inside a
// three-dimensional frame (a black outline, white strips along the top and
// left, grey lines along the right and bottom). The accessibility bridge
// reports it as a picture.
class ScreenView : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenView(QWidget* parent);

  // The size of the screen area the view shows.
  QSize InteriorSize() const;
  void Show(const QPixmap& picture);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Interior() const;
  QPixmap picture_;
};

// Makes the control class known to dialog templates; true once it is.
bool RegisterScreenViewClass();
