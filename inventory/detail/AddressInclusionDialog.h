#pragma once

#include "framework/windows/DetailWindow.h"

#include <QPalette>
#include <array>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}

namespace inventory {

// Adds many addresses to an address inventory at once: the user picks a chamber of the inventory's
// warehouse and, optionally, a street, column, level and apartment, and the host's package inserts every
// matching address. The caller owns the transaction this dialog commits or rolls back.
class TF_InventarioDetalheIncluirEndereco : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    // header: the inventory list's query positioned on the inventory (ID_INVENTARIO, CODIGO_ALMOXARIFADO,
    // CODIGO_OPERACAO).
    explicit TF_InventarioDetalheIncluirEndereco(db::Query &header, QWidget *parent = nullptr);

    void B_GravaClick() override;

protected:
    void retranslate() override;

private:
    // The address components a chamber's layout may define, in the order of the fields.
    enum Component { Rua, Coluna, Nivel, Apto, ComponentCount };

    struct Chamber {
        double id = 0;
        QString description;
        std::array<bool, ComponentCount> components{};
    };

    void buildFields();
    void addChamberField(QGridLayout &layout);
    void addComponentField(QGridLayout &layout, Component component);

    qlonglong chamberCode() const;
    std::optional<Chamber> lookUpChamber(qlonglong code) const;
    // Looks the typed chamber up and shows the outcome; the chamber when it is valid.
    std::optional<Chamber> checkChamber();
    void showChamber(const Chamber &chamber);
    void clearChamber();
    void setComponentUsable(QLineEdit *edit, bool usable);
    static void paint(QLineEdit *edit, QPalette::ColorRole role);

    void E_CamaraExit();
    void B_CamaraClick();
    QString chamberSearchStatement() const;
    void includeAddresses();

    db::Query &header_;
    // ID_CAMARA of the chamber found when the chamber field was last checked with a valid code.
    double V_Id_Camara = 0;

    QLabel *labelCamara_ = nullptr;
    QLineEdit *E_Camara = nullptr;
    QToolButton *B_Camara = nullptr;
    QLabel *L_DescricaoCamara = nullptr;
    std::array<QLabel *, ComponentCount> componentLabels_{};
    std::array<QLineEdit *, ComponentCount> componentEdits_{};
};

} // namespace inventory
