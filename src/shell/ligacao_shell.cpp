#include "shell/ligacao_shell.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shell/figuras_botoes.h"
#include "shell/figuras_tema.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"

namespace {

// The first store that holds a picture of that name.
QPixmap figuraDasLojas(const QString& nome) {
  for (const TLojaFiguras* loja : std::initializer_list<const TLojaFiguras*>{Botoes, BotoesGeral, BotoesOficina, BotoesOtica})
    if (loja && loja->Existe(nome)) return loja->Figura(nome);
  return QPixmap();
}

}  // namespace

TMenuModulos* LigarShell(TMenuPrincipal& janela) {
  TMenuModulos* menu = InstalarMenuModulos(&janela);
  QPointer<TMenuModulos> m(menu);
  // The hooks outlive neither window: each checks that it is still there.
  QPointer<TMenuPrincipal> j(&janela);

  // --- main window ----------------------------------------------------------
  janela.AtualizaVersao = [](const QString& sistema, const QString& versao, const QString& tabelaTerminal,
                             const QString& colunaTerminal, const QString& tabelaVersao, const QString& colunaVersao,
                             int progresso) {
    return GenericoDb && GenericoDb->AtualizaVersao(sistema, versao, tabelaTerminal, colunaTerminal, tabelaVersao,
                                                    colunaVersao, progresso);
  };
  janela.EditarSenha = [m](const QString&, const QString&, const QString& versao, int, int,
                           const TControlesSenha& c) {
    // A change of user: the module tree and its panel go away first.
    if (m) {
      m->MenuErp->hide();
      if (QFrame* painel = m->PainelVisivel()) painel->hide();
    }
    ControlesMenuSenha controles;
    controles.PnSite = c.PnSite;
    controles.Plataforma = c.Plataforma;
    controles.LogoCliente = c.LogoCliente;
    controles.ImagemIP = c.ImagemIP;
    controles.NomeRevenda = c.NomeRevenda;
    controles.TelefoneRevenda = c.TelefoneRevenda;
    controles.NomeUsaurio = c.NomeUsaurio;
    controles.VersaoSistema = c.VersaoSistema;
    controles.IpCliente = c.IpCliente;
    controles.IpServidor = c.IpServidor;
    controles.NumeroSerie = c.NumeroSerie;
    controles.Mascote = c.PainelMascote;
    AbrirEntradaSenha(controles, versao);
  };
  janela.MontaMenu = [m, j] {
    if (!m || !j) return;
    m->MontaMenu();
    if (m->Restaurante) j->MarcarRestaurante();
  };
  janela.AoAssimilarConfig = [m, j] {
    if (!m || !j) return;
    for (int i = 0; i < 5; ++i) {
      m->Despacho.ProgramasBotoes[i] = j->ProgramaBotao[i];
      m->LegendaAtalho(i + 1, j->DescricaoBotao[i]);
    }
  };
  janela.ConsultaPreco = [m] {
    if (m) m->Despacho.Clicar(QStringLiteral("ImMenuConsulta"));
  };
  janela.AtendimentoMesas = [m] {
    if (m) m->Despacho.Clicar(QStringLiteral("ImMenuAtendimento"));
  };
  janela.Creditos = [m] {
    if (m) m->Despacho.Clicar(QStringLiteral("ImMenuDireitoAutoral"));
  };
  janela.FocarCaixa = [] {
    QWidget* caixa = Modulos().Aberta(QStringLiteral("TCaixaBalcao"));
    if (!caixa) return false;
    caixa->raise();
    caixa->activateWindow();
    return true;
  };

  // --- login ------------------------------------------------------------------
  GanchosEntradaSenha& senha = GanchosSenha();
  senha.SetConfiguracaoGlobal = [] {
    if (GenericoDb) GenericoDb->SetConfiguracaoGlobal();
  };
  senha.BloquearFechamentoMenu = [j](bool bloquear) {
    if (bloquear && j) j->AbortarSaida();
  };
  senha.VersaoMySql = [j](const QString& versao) {
    if (j) j->VersaoMySql->setText(versao);
  };

  // --- dispatch ---------------------------------------------------------------
  TDespachoModulos& d = menu->Despacho;
  d.ImpressoraFiscal = [] { return ImpressoraFiscal; };
  d.ReplicacaoAtiva = [] { return ReplicacaoAtiva; };
  d.EntradaSenha = [j] {
    if (j) j->EntradaSenha();
  };
  d.AssimilaConfig = [j] {
    if (j) j->AssimilaConfig();
  };
  d.MontaMenu = [j] {
    if (j && j->MontaMenu) j->MontaMenu();
  };
  d.InfoClick = [j] {
    if (j) j->ImMenuInfoClick();
  };
  d.ConfiguraOtica = [] {
    if (BotoesOtica) BotoesOtica->ConfiguraOtica();
  };

  // --- module menu --------------------------------------------------------------
  // The user's own picture in the picture folder, then the stores, then the
  // icon theme's picture of the button's meaning.
  menu->Figura = [padrao = menu->Figura](const QString& nome) {
    QPixmap figura = FiguraDoUsuario(FormProceda ? FormProceda->PastaPrograma() : QString(), nome);
    if (figura.isNull()) figura = figuraDasLojas(nome);
    return figura.isNull() ? padrao(nome) : figura;
  };
  menu->AlturaBase = [] {
    const QPixmap base = figuraDasLojas(QStringLiteral("BtBase"));
    return base.isNull() ? 0 : base.height();
  };
  menu->LogoPadrao = [] { return FormProceda ? FormProceda->LogoEmpresa : QPixmap(); };
  menu->DefinirSubMenuX = [] {
    if (Botoes) Botoes->DefinirSubMenuX();
  };
  return menu;
}
