// The nozzle closings screen (`TEncerrante`, " Encerrante de Bomba"): the
// closings from yesterday on in a grid, a closing typed row by row (nozzle,
// day, attendant, real reading) and saved with its figures worked out, the
// filter panel, the sort by a column title and the printed listing. The
// buttons follow the rights `encerranteincluir`, `encerranteexcluir` and
// `encerranteimprimir`.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "fuel/dados/encerrante_dados.h"
#include "shared/fim_da_janela.h"

class QFrame;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TEncerrante : public QWidget {
  Q_OBJECT
public:
  explicit TEncerrante(QWidget* parent = nullptr);

  void FormShow();
  void IncluirClick();
  void GravarClick();
  void CancelarClick();
  void ExcluirClick();
  void RefreshClick();
  void ImprimirClick();
  void FiltroOnClick();
  void FiltroSigaClick();
  void FiltroCancelaClick();
  void SaidaClick();
  void DbgTitleClick(int coluna);
  // Enter in the grid: one column right, on the last the row saved.
  void EnterNaGrade();
  bool Editando() const { return m_editando >= 0; }

  QTableWidget* DbgEncerra = nullptr;
  QToolButton *BtIns = nullptr, *BtSalvar = nullptr, *BtCancelar = nullptr, *BtExcluir = nullptr, *BtRefresh = nullptr,
              *BtPreview = nullptr, *BtFiltro = nullptr, *BtFiltroAtivo = nullptr, *BtSaida = nullptr,
              *BtMenuPaf = nullptr;
  QLineEdit *EdtAtualizado = nullptr, *EdtQuem = nullptr;
  QFrame* PainelFiltro = nullptr;
  QLineEdit *EdtDataInicial = nullptr, *EdtDataFinal = nullptr, *EdtBomba = nullptr, *EdtFuncionario = nullptr;
  QToolButton *BtFiltroSiga = nullptr, *BtFiltroCancela = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  TEncerranteDados m_dados;
  std::vector<TEncerra> m_linhas;
  QString m_resto;
  std::vector<std::pair<QString, QVariant>> m_valores;
  int m_editando = -1;
  bool m_carregando = false;
  void carregar(const QString& resto, const std::vector<std::pair<QString, QVariant>>& valores = {});
  void mostrar(int linha, const TEncerra& e);
  void celulaMudou(int linha, int coluna);
  void rolar();
  TEncerra daLinha(int linha) const;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern QPointer<TEncerrante> Encerrante;
// The menu's button: the screen brought to the front or created and shown.
void AbrirEncerrante();
