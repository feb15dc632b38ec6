#pragma once

// A list and a detail window over the warehouses, built only from the framework, for the tests.

#include "framework/windows/DetailWindow.h"
#include "framework/windows/ListWindow.h"

#include <QLineEdit>

namespace framework {
class DataGrid;
}

namespace demo {

// A line edit showing one field of the current record and writing what the user types into it.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(const QString &fieldName, QWidget *parent);
    void showFieldOf(db::Query *query);

private:
    QString fieldName_;
    db::Query *query_ = nullptr;
};

class WarehouseDetail : public framework::TF_DetailGrid5 {
public:
    explicit WarehouseDetail(QWidget *parent = nullptr);

    FieldEdit *E_Nome;
    int showCount = 0;

protected:
    void FormShow() override;
};

class WarehouseList : public framework::TF_EntryGrid5 {
public:
    explicit WarehouseList(QWidget *parent = nullptr);

    framework::DataGrid *Grid1;
    WarehouseDetail *detail;
};

} // namespace demo
