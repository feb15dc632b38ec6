#pragma once

#include <QDialog>

namespace inventory {

// The physical-inventory list window that the host opens.
class TF_Inventario : public QDialog {
    Q_OBJECT

public:
    explicit TF_Inventario(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

} // namespace inventory
