// Kitchen printing of the data module: the order slips of a sale's pending
// items by kitchen printer (the hall's run and a terminal's run) and the
// cancellation slips. A run's rows are its own (held by the run, never in a
// table another workstation could see); an item is marked sent only once
// its slip was taken by the printer.
#include <QDateTime>
#include <algorithm>

#include "restaurant/dados/cozinha_dados.h"
#include "restaurant/impressao_cozinha.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/linhas_cozinha.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"

// One row of a run: the item, its printer (`Totalizador`) and paper.
struct TMelvoraDb::TLinhaGrupo {
  qint64 Recno = 0;  // 0: nothing to mark (fast food)
  QString Codigo, Descricao, Vendedor, Impressora, Papel, Nota;
  double Qtde = 0;
  bool Sabor = false;  // a pizza's flavour: its share printed as a fraction
};

namespace {

// Service and cover charges never go to the kitchen.
bool cozinhaIgnora(const TItemPendente& i) {
  return i.Descricao == QStringLiteral("TAXA DE SERVIÇOS") || i.Codigo == QLatin1String("TXSERVICO") ||
         i.Codigo == QLatin1String("COUVERT");
}

bool ordemImpressora(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

void TMelvoraDb::marcarEnviados(const std::vector<qint64>& recnos) {
  if (recnos.empty()) return;
  try {
    RepetirEscrita([&](EscritaRede& e) { DadosCozinha::MarcarEnviados(e, recnos); });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o pedido foi impresso mas não foi possível marcá-lo como enviado à "
                                               "cozinha !!!\n") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
}

// ---------------------------------------------------------------------------
// The hall's run

void TMelvoraDb::CriaGrupoImpressaoSalao(const QString& tipo, const QString& mesa, const QString& numeroDado) {
  const QString empresa = m_p.EmpresaPadrao.Text;
  const bool fast = tipo == QLatin1String("fastfood");
  std::vector<TItemPendente> itens;
  QString numero = numeroDado, garcom;
  try {
    if (fast) {
      itens = DadosCozinha::ItensFastFood(m_p.VarnelLocal, m_p.VarnelRede);
    } else {
      if (!numero.isEmpty())
        garcom = DadosCozinha::GarcomVenda(m_p.VarnelRede, numero, empresa);
      else
        numero = DadosCozinha::MesaAberta(m_p.VarnelRede, mesa, empresa).NumeroVenda;
      if (numero.isEmpty()) return;
      itens = DadosCozinha::ItensPendentes(m_p.VarnelRede, numero, empresa);
    }
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), QStringLiteral("Impressão cozinha: ") + e.Mensagem);
    return;
  }
  std::vector<TLinhaGrupo> linhas;
  std::vector<qint64> coletados;
  for (const TItemPendente& i : itens) {
    if (cozinhaIgnora(i) || (i.Impressora.isEmpty() && i.ImpressoraRede.isEmpty())) continue;
    QString impressora;
    if (!i.Impressora.isEmpty() && m_p.VerificarImpressora(i.Impressora, QStringLiteral("N")))
      impressora = i.Impressora;
    else if (!i.ImpressoraRede.isEmpty() && m_p.VerificarImpressora(i.ImpressoraRede, QStringLiteral("N")))
      impressora = i.ImpressoraRede;
    else
      continue;
    if (!i.Vendedor.trimmed().isEmpty()) garcom = i.Vendedor;
    if (fast) coletados.push_back(i.Recno);
    linhas.push_back({fast ? 0 : i.Recno, i.Codigo, i.Descricao, garcom, impressora, i.Papel,
                      RegrasSalao::NotaCozinha(i.Detalhada), i.Qtde, i.Sabor});
  }
  if (fast) {
    try {
      DadosCozinha::MarcarColetadosFast(m_p.VarnelLocal, coletados);
    } catch (const ErroBanco& e) {
      m_p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
    }
  }
  ImpGrupoNovo(fast ? QString() : mesa, numero, tipo == QLatin1String("Reimpressao"), linhas);
}

void TMelvoraDb::ImpGrupoNovo(const QString& mesa, const QString& numero, bool reimpressao,
                              std::vector<TLinhaGrupo>& linhas) {
  using namespace RegrasCozinha;
  std::stable_sort(linhas.begin(), linhas.end(), [](const TLinhaGrupo& a, const TLinhaGrupo& b) {
    return ordemImpressora(a.Impressora, b.Impressora);
  });
  const IFormRestaurante::TOpcoes opcoes = m_form->Opcoes();
  const QDateTime agora = Relogio ? Relogio() : QDateTime::currentDateTime();
  const QString empresa = m_p.EmpresaPadrao.Text;
  // The sector by each of the two keys the layouts read it by, once a run.
  std::optional<QString> setores[2];
  std::vector<qint64> impressos;
  while (!linhas.empty()) {
    const TLinhaGrupo primeira = linhas.front();
    const TLayoutGrupo layout = LayoutGrupoSalao(RotinasTexto::TextoMaiusculo(primeira.Papel), PreContaPapel);
    const bool procomp = layout == TLayoutGrupo::Procomp;
    size_t fim = 1;
    while (fim < linhas.size() && MesmaImpressoraGrupo(procomp, primeira.Impressora, linhas[fim].Impressora)) ++fim;
    const QString impressora = primeira.Impressora;
    if (m_p.VerificarImpressora(impressora, QStringLiteral("S"))) {
      TSlipGrupo s;
      s.LinhasTopo = opcoes.LinhasTopo;
      s.LinhasRodape = opcoes.LinhasRodape;
      s.Reimpressao = reimpressao;
      s.Delivery = m_form->Pagina() == IFormRestaurante::TPagina::Delivery;
      s.Pedido = numero;
      s.Mesa = mesa;
      if (!mesa.isEmpty()) {
        std::optional<QString>& setor = setores[procomp ? 1 : 0];
        if (!setor) {
          try {
            setor = DadosCozinha::SetorDaVenda(m_p.VarnelRede, numero, mesa, empresa, procomp);
          } catch (const ErroBanco&) {
            setor = QString();
          }
        }
        s.Setor = *setor;
      }
      s.Garcom = primeira.Vendedor;
      s.Data = agora.toString(QStringLiteral("dd/MM/yyyy"));
      s.Hora = agora.toString(QStringLiteral("hh:mm:"));
      s.Operador = apelido();
      s.Senha = m_form->SenhaFastFood();
      s.Corte = opcoes.FastFoodPapel == QLatin1String("EPSON TM-T81");
      std::vector<qint64> marcar;
      for (size_t i = 0; i < fim; ++i) {
        // Only a flavour's share is a fraction: 0,500 kg of a weighed dish
        // is its weight.
        s.Itens.push_back({QuantidadeGrupoSalao(linhas[i].Qtde, opcoes.FracaoPizza && linhas[i].Sabor), linhas[i].Descricao,
                           linhas[i].Nota});
        if (linhas[i].Recno > 0) marcar.push_back(linhas[i].Recno);
      }
      const QStringList texto = LinhasGrupoSalao(layout, s);
      bool impresso = false;
      // The drawn layouts go to the slip's printer for this job alone: each
      // product printer gets its own slip and the default printer stays.
      if (layout == TLayoutGrupo::Procomp) {
        impresso = DesenharLinhasCozinha(texto, 6, 15, 6, impressora);
      } else if (layout == TLayoutGrupo::Termica) {
        m_p.MemoApoio = texto;
        impresso = DesenharLinhasCozinha(texto, 11, 37, 0, impressora);
      } else {
        impresso = EnviarRawCozinha(m_p.PrintDos, impressora, texto);
      }
      if (impresso)
        impressos.insert(impressos.end(), marcar.begin(), marcar.end());
      else
        MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir o pedido na impressora [") + impressora +
                            QStringLiteral("] !!!"),
                        kAtencao, QStringLiteral("ERRO"));
    }
    // A slip that could not print leaves its items pending for the next run.
    linhas.erase(linhas.begin(), linhas.begin() + qsizetype(fim));
  }
  // What the printers took is sent, in one write.
  marcarEnviados(impressos);
  if (VendaDet.Ativo()) VendaDet.Atualizar();
}

// ---------------------------------------------------------------------------
// A terminal's run

bool TMelvoraDb::ImprimirProdutoTerminal(const QString& mesa, const QString& /*garcom*/, const QString& empresa) {
  DadosCozinha::TMesaAberta aberta;
  std::vector<TItemPendente> itens;
  QString garcom;
  try {
    aberta = DadosCozinha::MesaAberta(m_p.VarnelRede, mesa, empresa);
    if (aberta.NumeroVenda.isEmpty()) return true;
    garcom = DadosCozinha::GarcomVenda(m_p.VarnelRede, aberta.NumeroVenda, empresa);
    itens = DadosCozinha::ItensPendentes(m_p.VarnelRede, aberta.NumeroVenda, m_p.EmpresaPadrao.Text);
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), QStringLiteral("Impressão cozinha: ") + e.Mensagem);
    return true;
  }
  std::vector<TLinhaGrupo> linhas;
  for (const TItemPendente& i : itens) {
    if (cozinhaIgnora(i)) continue;
    const QString impressora = i.Impressora.toUpper().trimmed();
    if (!i.Impressora.isEmpty() || !i.ImpressoraRede.isEmpty() || !i.Papel.isEmpty())
      m_p.RegistraLog(QStringLiteral("Impressão Melvora"),
                      QStringLiteral("Venda:") + aberta.NumeroVenda + QStringLiteral("\r\nCódigo:") + i.Codigo +
                          QStringLiteral("\r\nDescrição:") + i.Descricao + QStringLiteral("\r\nImpressora:") +
                          impressora + QStringLiteral("\r\nPapel:") + i.Papel);
    if (impressora.isEmpty()) continue;
    if (!i.Vendedor.trimmed().isEmpty()) garcom = i.Vendedor;
    linhas.push_back({i.Recno, i.Codigo, i.Descricao, garcom, impressora, i.Papel, RegrasSalao::NotaCozinha(i.Detalhada),
                      i.Qtde, i.Sabor});
  }
  return ImpGrupoTerminal(mesa, aberta.NumeroVenda, aberta.Setor, linhas);
}

bool TMelvoraDb::ImprimirCancelamentoTerminal(const QString& mesa, const QString& empresa) {
  return ImprimirProdutoTerminal(mesa, QString(), empresa);
}

bool TMelvoraDb::ImpGrupoTerminal(const QString& mesa, const QString& numero, const QString& setor,
                                  std::vector<TLinhaGrupo>& linhas) {
  using namespace RegrasCozinha;
  std::stable_sort(linhas.begin(), linhas.end(), [](const TLinhaGrupo& a, const TLinhaGrupo& b) {
    const int g = a.Vendedor.compare(b.Vendedor, Qt::CaseInsensitive);
    return g != 0 ? g < 0 : ordemImpressora(a.Impressora, b.Impressora);
  });
  const IFormRestaurante::TOpcoes opcoes = m_form->Opcoes();
  const QDateTime agora = Relogio ? Relogio() : QDateTime::currentDateTime();
  // What the printers took is sent, in one write, however the run ends.
  std::vector<qint64> impressos;
  struct Marcar {
    TMelvoraDb& Db;
    std::vector<qint64>& Recnos;
    ~Marcar() { Db.marcarEnviados(Recnos); }
  } marcarAoSair{*this, impressos};
  while (!linhas.empty()) {
    const TLinhaGrupo primeira = linhas.front();
    if (!m_p.VerificarImpressora(primeira.Impressora, QStringLiteral("N"))) {
      MostrarMensagem(apelido() + QStringLiteral(", a impressora associada [") + primeira.Impressora +
                          QStringLiteral("] não foi encontrada na lista de impressoras disponiveis não será possível "
                                         "Imprimir !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    size_t fim = 1;
    while (fim < linhas.size() && linhas[fim].Impressora == primeira.Impressora &&
           linhas[fim].Vendedor == primeira.Vendedor)
      ++fim;
    const TLayoutGrupo layout = LayoutGrupoTerminal(primeira.Papel);
    TSlipGrupo s;
    s.LinhasTopo = opcoes.LinhasTopo;
    s.LinhasRodape = opcoes.LinhasRodape;
    s.Delivery = m_form->Pagina() == IFormRestaurante::TPagina::Delivery;
    s.Pedido = numero;
    s.Mesa = mesa;
    s.Setor = setor;
    // Each slip shows its own waiter.
    s.Garcom = primeira.Vendedor;
    s.Data = agora.toString(QStringLiteral("dd/MM/yyyy"));
    s.Hora = agora.toString(QStringLiteral("hh:mm"));
    s.Operador = apelido();
    std::vector<qint64> marcar;
    for (size_t i = 0; i < fim; ++i) {
      s.Itens.push_back({QuantidadeGrupoTerminal(linhas[i].Qtde), linhas[i].Descricao, linhas[i].Nota});
      marcar.push_back(linhas[i].Recno);
    }
    const QStringList texto = LinhasGrupoTerminal(layout, s);
    bool impresso = false;
    if (layout == TLayoutGrupo::Termica) {
      m_p.MemoApoio = texto;
      impresso = ImprimirTermicaCozinha(m_p.PrintDos, PreContaPapel, primeira.Impressora, texto);
    } else {
      impresso = EnviarRawCozinha(m_p.PrintDos, primeira.Impressora, texto);
    }
    if (!impresso) {
      MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir o pedido na impressora [") +
                          primeira.Impressora + QStringLiteral("] !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    impressos.insert(impressos.end(), marcar.begin(), marcar.end());
    linhas.erase(linhas.begin(), linhas.begin() + qsizetype(fim));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Cancellation slips

bool TMelvoraDb::CancelarProdutoCozinhaTerminal(const QString& mesa, const QString& codigo, const QString& qtde) {
  using namespace RegrasCozinha;
  std::optional<TItemPendente> produto;
  try {
    produto = DadosCozinha::ProdutoCozinha(m_p.VarnelRede, codigo, m_p.EmpresaPadrao.Text);
  } catch (const ErroBanco&) {
  }
  if (!produto) return true;
  TRAWPrinter& raw = m_p.PrintDos;
  std::optional<TLayoutCancelamento> layout;
  if (produto->Impressora.isEmpty() && produto->ImpressoraRede.isEmpty()) {
    raw.SetDefaultPrinter();
    layout = TLayoutCancelamento::Generica;
  } else {
    if (m_p.VerificarImpressora(produto->Impressora, QStringLiteral("N")))
      raw.PrinterName = produto->Impressora;
    else if (!produto->ImpressoraRede.isEmpty() && m_p.VerificarImpressora(produto->ImpressoraRede, QStringLiteral("S")))
      raw.PrinterName = produto->ImpressoraRede;
    else {
      m_p.VerificarImpressora(produto->Impressora, QStringLiteral("S"));
      return false;
    }
    layout = LayoutCancelamento(produto->Papel);
  }
  if (!layout) return true;
  const IFormRestaurante::TOpcoes opcoes = m_form->Opcoes();
  const QStringList texto =
      LinhasCancelamentoItem(*layout, opcoes.LinhasTopo, opcoes.LinhasRodape, mesa, produto->Descricao, qtde);
  bool impresso = false;
  switch (*layout) {
    case TLayoutCancelamento::Generica:
      impresso = EnviarRawCozinha(raw, QString(), texto);
      break;
    // The drawn layouts on the product's kitchen printer chosen above.
    case TLayoutCancelamento::Procomp:
      m_p.MemoApoio = texto;
      impresso = DesenharLinhasCozinha(texto, 11, 40, 0, raw.PrinterName);
      break;
    case TLayoutCancelamento::Termica:
      impresso = DesenharLinhasCozinha(texto, 12, 35, 0, raw.PrinterName);
      break;
  }
  if (!impresso)
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir o cancelamento na impressora [") +
                        raw.PrinterName + QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("ERRO"));
  return true;
}

void TMelvoraDb::ImprimirCancelamento(const QString& mesa, const QString& recno, const QString& /*codigo*/,
                                      const QString& qtde) {
  using namespace RegrasCozinha;
  std::optional<DadosCozinha::TItemCancelado> item;
  try {
    item = DadosCozinha::ItemCancelado(m_p.VarnelRede, recno.toLongLong());
  } catch (const ErroBanco&) {
  }
  TRAWPrinter& raw = m_p.PrintDos;
  if (!ImpressoraPadraoPreConta.trimmed().isEmpty())
    raw.PrinterName = ImpressoraPadraoPreConta.trimmed();
  else
    raw.SetDefaultPrinter();
  const IFormRestaurante::TOpcoes opcoes = m_form->Opcoes();
  TCancelamentoItens c;
  c.LinhasTopo = opcoes.LinhasTopo;
  c.LinhasRodape = opcoes.LinhasRodape;
  c.Mesa = mesa;
  c.Data = m_p.DataDisplay.Text;
  c.Hora = m_p.HoraDisplay.Text;
  c.Caixa = m_p.NumeroCaixa.Text;
  c.Qtde = qtde;
  if (item) {
    c.Garcom = item->Vendedor;
    c.Descricao = item->Descricao;
    c.QtdeItem = RotinasNumero::TextoGeral(item->Qtde);
    c.Preco = item->Preco;
    c.TotalItem = item->Total;
  }
  m_p.MemoApoio = LinhasCancelamentoItens(c);
  // On the pre-bill printer (or the default one), drawn or raw by its paper.
  if (!ImprimirTermicaCozinha(raw, PreContaPapel, QString(), m_p.MemoApoio))
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível imprimir o cancelamento na impressora [") +
                        raw.PrinterName + QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("ERRO"));
}
