// The vehicle register (`TListaVeiculos`, "Tabela de Veículos"): one row per
// object the workshop services (a vehicle, or the printer, computer, phone
// ... of the configured workshop kind, whose serial is the plate), typed
// in the grid, with the owner (a customer), the contract and a filter. Shown
// modally through `MostraVeiculo` from the main menu and from the
// service-order screen; a row chosen by a double click leaves its plate in
// the hub's `Placa`. A saved row is one write: the row, refused in its own
// statement when another row holds the plate, and a renamed plate carried
// into the service orders and the fuel movements.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "shared/fim_da_janela.h"
#include "shared/registro_editavel.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class QCheckBox;

class TListaVeiculos : public QDialog {
  Q_OBJECT
public:
  explicit TListaVeiculos(QWidget* parent = nullptr);
  ~TListaVeiculos() override;

  // Plate and customer of a new row (none: no row added), close after a
  // save, special characters allowed in the plate, the company. Modal;
  // `modal` false only shows it (tests).
  void MostraVeiculo(const QString& placa, const QString& cliente, bool fecharAoGravar, bool caracteresEspeciais,
                     const QString& empresa, bool modal = true);
  // The caller's captions: plate, make, year, model, colour, chassis, description.
  void AplicarLegendas(const QStringList& legendas);
  void MostrarContrato(bool visivel);
  // The rights (include, delete, print, change), as the menu passes them.
  void AplicarDireitos(bool incluir, bool excluir, bool imprimir, bool alterar);

  TRegistroEditavel Veiculos;

  // Operations.
  void IncluirClick();
  void AlterarClick();
  // True when the row was saved.
  bool SalvarClick();
  void CancelarClick();
  void ExcluirClick();
  void FiltroClick();
  void SigaFiltroClick();
  void ImprimirClick();
  // F3 on the customer column.
  void ClienteF3();
  // A row chosen: its plate to the hub, the window closed.
  void EscolherLinha(int linha);
  void Mostrar();
  // The field of each grid column.
  static const QStringList& CamposGrade();
  QString LegendaPlaca() const;

  QTableWidget* DbgVeiculo = nullptr;
  QPlainTextEdit* DbDescricao = nullptr;
  QLineEdit *DbContratoNumero = nullptr, *DbVencimento = nullptr, *DbPreventiva = nullptr;
  QLabel *LbDescricao = nullptr, *LbVencimento = nullptr, *LbFiltro = nullptr;
  QCheckBox* CkNomeCliente = nullptr;
  QToolButton *VeiculoSaida = nullptr, *Help = nullptr, *Salvar = nullptr, *Excluir = nullptr, *Cancelar = nullptr,
              *Incluir = nullptr, *Alterar = nullptr, *Imprimir = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr,
              *BtMenuPaf = nullptr;
  QFrame* PnFiltro = nullptr;
  QLineEdit *EdPlaca = nullptr, *EdMarca = nullptr, *EdAno = nullptr, *EdModelo = nullptr, *EdCor = nullptr,
            *EdChassi = nullptr, *EdCliente = nullptr, *EdData = nullptr;
  QLabel *LbFPlaca = nullptr, *LbFMarca = nullptr, *LbFAno = nullptr, *LbFModelo = nullptr, *LbFCor = nullptr,
         *LbFChassi = nullptr, *LbFCliente = nullptr, *LbFData = nullptr;
  // The description of the filter in force ("Todo o Arquivo" ...).
  static QString& DescricaoFiltro();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  QString m_empresa, m_sql;
  bool m_fecharAoGravar = false, m_especiais = false, m_preenchendo = false;
  QString m_placaAnterior;
  QString m_campoDigitado, m_textoDigitado;
  bool m_digitou = false;
  QStringList m_legendas;
  void criarTela();
  void abrir(const QString& sql);
  QString usuario() const;
  void aviso(const QString& texto, const QString& titulo, const QString& tipo);
  bool perguntar(const QString& texto);
  // The steps of the rows.
  bool antesEditar();
  bool antesGravar();
  void definirTexto(const QString& campo, const QString& texto);
  void celulaDigitada(const QString& campo, const QString& texto);
  void selecionar(const QString& campo);
  void enterNaGrade();
  void atualizarLegenda();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
