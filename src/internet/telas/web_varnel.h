// The restricted browser `TWebVarnel` ("Varnel ® Web Browser"): up to nine
// tabs of the sites the user's record allows (a supervisor may type any
// address), and the user's e-mail deposit. Pages are fetched by the web
// session (libcurl) and shown as rich text; links followed inside a page
// open in the same tab.
#pragma once

#include <QWidget>
#include <memory>

#include "internet/dados/email_dados.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QUrl;
class TSessaoWeb;

class TWebVarnel : public QWidget {
  Q_OBJECT
public:
  explicit TWebVarnel(QWidget* parent = nullptr);
  ~TWebVarnel() override;

  // The window open now, if any (one at a time).
  static TWebVarnel* Aberta();
  // The menu's "Browser e Email": brings the open window forward, or opens one.
  static TWebVarnel* Mostrar();

  void FormShow();
  void FormActivate();
  void WebPageChange(int indice);
  void AtivaPaginaClick();
  void PrincipalClick();
  void retornarClick();
  void avancarClick();
  void RefreshClick();
  void StopClick() {}
  void SegurancaClick();
  void Scroll();
  void SaidaClick();

  // The browsing tab (1 to 9) of a tab index; 0 for the start and e-mail tabs.
  int AbaNavegacao(int indice) const;

  QTabWidget* WebPage = nullptr;
  QWidget* PgInicio = nullptr;
  QTextBrowser* WebInicio = nullptr;
  QWidget* Pagina[kAbasNavegador] = {};
  QTextBrowser* Navegador[kAbasNavegador] = {};
  QWidget* PgEmail = nullptr;
  QTableWidget* DbgEmail = nullptr;
  QTabWidget* Conteudo = nullptr;
  QTextBrowser* WebMail = nullptr;
  QComboBox* CbPage = nullptr;
  QPushButton *Executar = nullptr, *Principal = nullptr, *Retornar = nullptr, *Avancar = nullptr, *Stop = nullptr,
              *Seguranca = nullptr, *Refresh = nullptr, *Saida = nullptr;
  QLabel* StatusBar = nullptr;

  // The home and current address of each browsing tab, for the program's life.
  static TAbaNavegador Abas[kAbasNavegador];
  // The browser start page of the machine's user (the Internet Explorer key
  // "Start Page" on Windows; here the value "Start Page" of the section
  // [Main] of "navegador.ini" in the program folder); empty when unset.
  static QString PaginaInicialSistema();

protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void navegar(int aba, const QString& endereco, bool guardar = true);
  void mostrarPagina(QTextBrowser* navegador, const QString& endereco);
  void abrirDeposito();
  bool m_comDireito = false, m_supervisor = false, m_ativada = false;
  bool m_depositoAberto = false;
  QList<TEmailDeposito> m_emails;
  struct Historico {
    QStringList Enderecos;
    int Posicao = -1;
  } m_historico[kAbasNavegador];
  std::unique_ptr<TSessaoWeb> m_sessao;
};
