#pragma once

#include <QLineEdit>

namespace framework {

// NumEdit: a single-line edit for numbers with a fixed number of decimals. While focused it edits a plain
// fixed-point text under a key filter that keeps the text a number (digits, one decimal separator, a leading
// minus, at most decimals() digits after the separator); unfocused it paints the value itself with thousands
// separators. With a range set (either bound not 0) it keeps the focus while its value lies outside the
// range. Separators are the library's format settings.
class NumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumEdit(QWidget *parent = nullptr);

    // The text read as a number: digits and the first decimal separator count, a leading "-" negates.
    double value() const;
    void setValue(double value);
    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    double minValue() const { return minValue_; }
    void setMinValue(double value) { minValue_ = value; }
    double maxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }
    bool showSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // The text painted while the control does not have the focus.
    QString paintedText() const;

signals:
    // The focus would leave with the value outside the range; without a receiver the control beeps.
    void outOfRange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString fixedText(double value) const;
    void showValue(double value);
    bool allSelected() const;
    bool inRange() const;
    // Each returns true when the character was dealt with and must not be typed.
    bool refuses(QChar character) const;
    bool toggleSign();
    bool placeSeparator();
    bool makeRoomForDigit(bool backspace);
    void paintValue();

    int decimals_ = 2;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool showSeparator_ = true;
    bool selectOnClick_ = false;
};

} // namespace framework
