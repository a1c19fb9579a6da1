// The calibration dialog (`TLumeAfere`, "Registros de Aferições"): a pump
// calibration or intervention typed in boxes and kept in `afere`, one
// intervention number per company. `LancarAfere` shows it modally and
// answers the `recno` of the row saved, or "-1" when nothing was saved.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

// The values of one calibration as typed.
struct TAfericao {
  QString Bomba, NumInterv, MotInterv, NomInterv, CnpjInterv, CpfInterv;
  double Litros = 0, ValFecha = 0, ValAbert = 0, VolVendas = 0;
};

// Keeps a calibration of company `empresa` made at `data`
// ("yyyy-mm-dd hh:mm:ss"); its `recno` as text, or "-1" when the insert
// failed (the user is told).
QString GravarAfericao(const TAfericao& a, const QString& empresa, const QString& data);
// Whether company `empresa` has a calibration with that intervention number.
bool AfericaoExiste(const QString& numInterv, const QString& empresa);

class TLumeAfere : public QDialog {
  Q_OBJECT
public:
  explicit TLumeAfere(QWidget* parent = nullptr);

  // Shows the dialog modally; the calibration saved, or "-1".
  void LancarAfere(QString& resultado);
  void BtIncluirItenGradeClick();
  void BtSairClick();
  void BtMenuPafClick();
  QString Resultado() const { return m_resultado; }

  QLineEdit *EdtMotivo = nullptr, *EdtCnpj = nullptr, *EdtCpf = nullptr, *EdtNome = nullptr, *EdtBico = nullptr,
            *EdtAbertura = nullptr, *EdtFechamento = nullptr, *EdtVenda = nullptr, *EdtLitros = nullptr,
            *EdtNumInterv = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr, *BtMenuPaf = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_resultado = QStringLiteral("-1");
  bool ehNumero(QObject* objeto) const;
};

extern QPointer<TLumeAfere> LumeAfere;
// The menu's call: a fresh dialog each time.
QString LancarAfereLume();
