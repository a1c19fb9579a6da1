// The cancellation of the last coupon with the reversal of its sale, the
// cancellation of the coupon open on the printer with the terminal's pending
// items, and the fiscal function keys of the panel.
#include <QDir>
#include <QFile>

#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/rotas_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;
using ApoioDiaFiscal::modelo;
using ApoioDiaFiscal::sistema;
// True for the three systems that sell at a register, compared letter by letter. The accented name
// uses QStringLiteral because QLatin1String would read its UTF-8 bytes as separate characters.
bool moduloCaixa() {
  const QString s = sistema();
  return s == QLatin1String("Frente de Caixa") || s == QLatin1String("Mirel") || s == QStringLiteral("Ótica");
}

// The session's solid colour as the release window takes it (0x00BBGGRR).
int corSolida() {
  // Grey 0x575757 is used when no colour hook is set.
  const QColor c = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(0x57, 0x57, 0x57);
  // Blue goes to the high byte and red to the low one: red 0x12, green 0x34, blue 0x56 gives
  // 0x563412.
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
// False means the release was refused. The callers in the click methods then throw EAbort, while
// KeyDown just does nothing more.
bool liberarCancelamento(const QString& operacao, const QString& chave, const QString& motivo) {
  return PedirLiberacao(operacao, chave, motivo, false, corSolida(), 0, QString());
}

// The terminal's pending sale items.
bool itensPendentes() { return !hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local")); }

// The terminal's last sale as stored (a blank once it was cancelled).
QString ultimaVendaGuardada() {
  // Read from the local database and returned untrimmed, so a cancelled sale comes back as a blank
  // and callers must trim before testing for empty.
  return hub().ValorSqlSeguro(QStringLiteral("select ultimavenda from configgrl limit 1"), &hub().VarnelLocal);
}

void apagarGradeDoTerminal() {
  // Matches by prefix: for register "01" the pattern is "01%", which takes the rows whose
  // id_vendadet starts with that number.
  ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet like ") +
                 TextoSql(hub().NumeroCaixa.Text + QLatin1Char('%')),
             nullptr, true);
}

}  // namespace

// Picks the cancel routine for the configured model from a table of name lists and functions. It
// returns false when the model has no route, when the route's driver is not the current one, or
// when the driver reports failure.
bool TGrImpFiscal::cancelarCupomNaImpressora() {
  using TCancelaCupom = bool (*)(TGrImpFiscal&);
  // Built once and shared by all calls. The lambdas capture nothing, which is what lets them
  // convert to plain function pointers, so each gets the object as its argument.
  static const TRotaEcf<TCancelaCupom> rotas[] = {
      {"Bematech - MP20-FI",
       [](TGrImpFiscal& g) {
         // This route differs from the others: a cancellation that fails is told here, the panel
         // is closed and EAbort is thrown. A false from it means only that the MP20 driver is
         // absent.
         TMp20Imp* m = g.DriverDe<TMp20Imp>();
         if (!m) return false;
         if (m->Mp20CancelaCupom()) return true;
         MostrarMensagem(apelido() + QStringLiteral(", Erro de comunicação física com a impressora."),
                         QStringLiteral("Atenção"), QStringLiteral("OK"));
         if (g.Painel.Fechar) g.Painel.Fechar();
         throw EAbort{};
       }},
      {ListasEcf::BematechCancela,
       [](TGrImpFiscal& g) { return g.YancoImp() && g.YancoImp()->CancelaCupom(); }},
      {ListasEcf::Daruma, [](TGrImpFiscal& g) { return g.DriverDe<TDarumaImp>() && g.DriverDe<TDarumaImp>()->DeleteCupom(); }},
      {ListasEcf::Sweda5,
       [](TGrImpFiscal& g) { return g.DriverDe<TSwedaImp>() && g.DriverDe<TSwedaImp>()->SwedaCancelaCupom(); }},
      {"Elgin ECF IF 500 1E",
       [](TGrImpFiscal& g) { return g.DriverDe<TElginImp>() && g.DriverDe<TElginImp>()->CancelaCupom(); }},
      {"Elgin FIT,Elgin K",
       [](TGrImpFiscal& g) { return g.DriverDe<TElginTermicaImp>() && g.DriverDe<TElginTermicaImp>()->CancelaCupom(); }},
      {"Urano 1EFC",
       [](TGrImpFiscal&) {
         // The refusal is told and the operation goes on.
         return TUranoImp::MostrarRetorno(RetornoEcf = ::CancelaCupom("1", "OPERADOR"));
       }},
      {"Urano FIT",
       [](TGrImpFiscal& g) { return g.DriverDe<TUranoTermicaImp>() && g.DriverDe<TUranoTermicaImp>()->CancelaCupom(); }},
      {"Schalter 5SFI 1E",
       [](TGrImpFiscal& g) {
         // A refusal ends the operation after its message.
         TSchalterImp* s = g.DriverDe<TSchalterImp>();
         if (s) s->CancelaDocumento();
         return s != nullptr;
       }},
      {"Epson TM-T81FII",
       [](TGrImpFiscal& g) { return g.DriverDe<TEpsonTermicaImp>() && g.DriverDe<TEpsonTermicaImp>()->CancelaCupom(); }},
  };
  // A null route means the model appears in none of the lists.
  const TCancelaCupom* rota = RotaEcf(modelo(), rotas);
  return rota && (*rota)(*this);
}

// ---------------------------------------------------------------------------
// The last coupon

void TGrImpFiscal::CancelaFiscalClick(QWidget* remetente, bool pelaTecla) {
  // Cancels the last coupon on the printer and then reverses its sale in the database. The order
  // is checks, releases, question, printer, one database write, and last the clearing of the
  // stored sale number. A refusal or failure leaves by EAbort, so a caller's later steps do not
  // run.
  TFormProceda& p = hub();
  // True when a person asked, by button or by key. Another screen passes neither, and then the
  // sale already in LastBuy is used and the questions are skipped.
  const bool pessoa = remetente || pelaTecla;
  if (pessoa) p.LastBuy.Text = ultimaVendaGuardada();
  const QString ultima = p.LastBuy.Text.trimmed();
  // Nothing to cancel once the last sale was cancelled (ultimavenda holds a
  // blank), whether the button or a key or another screen asks.
  if (ultima.isEmpty()) {
    MostrarMensagem(apelido() +
                        QStringLiteral(", o último cupom fiscal já foi excluído, não é possível excluir as anteriores."),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    throw EAbort{};
  }
  if (pessoa) {
    if (moduloCaixa()) {
      // Items keyed at the register: the coupon open on the printer is theirs.
      if (itensPendentes()) {
        MostrarMensagem(apelido() + QStringLiteral(", existem itens pendentes no caixa, não é possível mais cancelar "
                                                   "último cupom fiscal, só é possível cancelar cupom aberto !!!"),
                        QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, remetente);
        throw EAbort{};
      }
      // Only the button asks for the release here: on the key's path KeyDown has already obtained
      // it.
      if (remetente && !liberarCancelamento(QStringLiteral("Cancelamento de Cupom"), QStringLiteral("CaixaExcluir"),
                                            QStringLiteral("Cancelamento de Cupom Fiscal ") + ultima))
        throw EAbort{};
    }
    if (remetente && sistema() == QLatin1String("Melvora") &&
        !liberarCancelamento(QStringLiteral("Cancelamento de Cupom"), QStringLiteral("melvoracancelacupomfechado"),
                 QStringLiteral("Cancelamento de Cupom Fiscal ") + ultima))
      throw EAbort{};
    // Any answer other than "SIM" counts as a no.
    if (MostrarMensagem(apelido() + QStringLiteral(", deseja excluir a última venda ?"), QStringLiteral("Responda-me"),
                        QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
      throw EAbort{};
  }

  // A port that does not open stops everything before the coupon or the sale has been touched.
  if (!InicializaPorta(QStringLiteral("Cancela Cupom"))) {
    MostrarMensagem(QStringLiteral("Erro ao inicializar porta da impressora."), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    if (Painel.Fechar) Painel.Fechar();
    throw EAbort{};
  }
  // The sale is reversed only once the printer has cancelled its coupon.
  const bool cancelado = cancelarCupomNaImpressora();
  // Closed before the result is examined, so that a refusal and a success both release the port.
  FecharPorta();
  if (!cancelado) {
    MostrarMensagem(apelido() + QStringLiteral(", a impressora fiscal não cancelou o cupom, a venda ") + ultima +
                        QStringLiteral(" não foi excluída !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    throw EAbort{};
  }

  // The number's prefix tells the table: "OS000123" is looked up in `os`, "000123" in `venda`. The
  // name joined into the SQL below can therefore only be one of these two constants.
  const QString tabela = ultima.left(2) == QLatin1String("OS") ? QStringLiteral("os") : QStringLiteral("venda");
  const QString empresa = p.EmpresaPadrao.Text;
  TRotinasEstornoVenda& rotinas = RotinasEstornoVenda();
  try {
    TConsulta cabecalho(&p.VarnelRede);
    cabecalho.SetSQL(QStringLiteral("select recno,placa,CupomFiscal,numero,empresa from ") + tabela +
                     QStringLiteral(" where Empresa=:empresa and Numero=:numero"));
    cabecalho.ParamByName(QStringLiteral("empresa")) = empresa;
    cabecalho.ParamByName(QStringLiteral("numero")) = ultima;
    cabecalho.Open();
    // By now the coupon is already cancelled on the printer, so the missing sale is also written
    // to the log. The stored last sale is left as it was.
    if (cabecalho.Eof()) {
      p.RegistraLog(QStringLiteral("Fiscal"), QStringLiteral("Cupom cancelado e venda (") + ultima +
                                                  QStringLiteral(") não encontrada"));
      MostrarMensagem(apelido() + QStringLiteral(", a última venda de número ") + ultima +
                          QStringLiteral(" não foi encontrada no movimento de Estoque+Venda, portanto não foi excluída."),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      throw EAbort{};
    }
    // Thrown as a database error so that the handler below tells the user that the coupon was
    // cancelled but the sale was kept.
    if (!rotinas.Ligadas()) throw ErroBanco(QStringLiteral("rotinas de estoque não disponíveis"));
    // These values are copied out of the header query first, since the reversal below goes on to
    // delete that row.
    const qint64 recno = cabecalho.FieldByName(QStringLiteral("recno")).AsInteger();
    const QString placa = cabecalho.FieldByName(QStringLiteral("placa")).AsString().trimmed();
    const QString empresaVenda = cabecalho.FieldByName(QStringLiteral("empresa")).AsString();
    const QString detalhe = QStringLiteral("Cancelamento de Cupom Fiscal [") +
                            cabecalho.FieldByName(QStringLiteral("CupomFiscal")).AsString() +
                            QStringLiteral("] Referente a Venda [") +
                            cabecalho.FieldByName(QStringLiteral("numero")).AsString() + QStringLiteral("].");

    // The whole reversal is one write: it happens whole or not at all.
    p.RegistraLog(QStringLiteral("Fiscal"), QString());  // the month's log table, before the transaction
    // Everything the lambda builds, such as `recnos`, is declared inside it, so a repeated run
    // would start from empty lists. Queries made here must use escrita.Conexao() to be part of the
    // same write.
    RepetirEscrita([&](EscritaRede& escrita) {
      // A `placa` starting with "DV" points to a return, which is undone together with the sale.
      if (placa.left(2) == QLatin1String("DV")) rotinas.ExcluirDevolucao(placa, empresaVenda, ultima);
      // Removes up to two sales whose `placa` holds this sale's number. The query is made again on
      // each turn because the row found before should be gone by then, and the loop ends early
      // when none is left.
      for (int vez = 0; vez < 2; ++vez) {
        TConsulta gerado(&escrita.Conexao());
        gerado.SetSQL(QStringLiteral("select recno,numero,empresa from venda where placa=:placa limit 1"));
        gerado.ParamByName(QStringLiteral("placa")) = ultima;
        gerado.Open();
        if (gerado.Eof()) break;
        rotinas.ExcluirMovimentacao(gerado.FieldByName(QStringLiteral("empresa")).AsString(),
                                    gerado.FieldByName(QStringLiteral("numero")).AsString());
      }
      p.RegistraLog(QStringLiteral("Fiscal"), detalhe);
      // The prefix match takes every document that starts with the sale number: "OS000123%" covers
      // "OS000123" itself and any entry with a suffix after it.
      for (const char* t : {"caixa", "recpag"}) {
        TConsulta apagar(&escrita.Conexao());
        apagar.SetSQL(QStringLiteral("delete from ") + QLatin1String(t) +
                      QStringLiteral(" where Empresa=:empresa and Documento like :documento"));
        apagar.ParamByName(QStringLiteral("empresa")) = empresa;
        apagar.ParamByName(QStringLiteral("documento")) = ultima + QLatin1Char('%');
        escrita.Executar(apagar);
      }
      // The item table is the header's name plus "det": `osdet` or `vendadet`.
      const QString itens = tabela + QStringLiteral("det");
      // The record numbers are collected first, and the inner block ends the query before the
      // routines below start changing items.
      QList<qint64> recnos;
      {
        TConsulta q(&escrita.Conexao());
        q.SetSQL(QStringLiteral("select recno from ") + itens + QStringLiteral(" where empresa=:empresa and numero=:numero"));
        q.ParamByName(QStringLiteral("empresa")) = empresaVenda;
        q.ParamByName(QStringLiteral("numero")) = ultima;
        q.Open();
        for (; !q.Eof(); q.Next()) recnos << q.FieldByName(QStringLiteral("recno")).AsInteger();
      }
      for (const qint64 r : recnos) {
        // Each item's stock is reversed and the sales generated from it removed while the header
        // still exists; the header goes last.
        rotinas.EstornaItemEstoque(itens, r);
        rotinas.ExcluirVendasGeradas(QString::number(r));
      }
      rotinas.ExcluirMovimento(tabela, recno, QString());
    });
  } catch (const ErroBanco& e) {
    // The printer's cancellation cannot be taken back, so the message says which half was done.
    // The stored last sale is not cleared on this path.
    MostrarMensagem(apelido() + QStringLiteral(", o cupom foi cancelado mas a venda ") + ultima +
                        QStringLiteral(" não pôde ser excluída: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    throw EAbort{};
  }

  // Reached only after the reversal succeeded. The blank makes the next call stop at the empty
  // test near the top, so an older sale cannot be cancelled by repeating the command.
  ExecutaSqlLocal(QStringLiteral("update configgrl set ultimavenda=' '"), true);
  p.LastBuy.Text.clear();
  p.RegistraLog(QStringLiteral("Fiscal"), QStringLiteral("Sucesso no Cancelamento de Cupom Fiscal"));
  MostrarMensagem(apelido() + QStringLiteral(", cupom cancelado e venda excluída."), QStringLiteral("Sucesso !!!"),
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
}

// ---------------------------------------------------------------------------
// The open coupon

void TGrImpFiscal::CancelaCupomAbertoClick(QWidget* remetente) {
  // Cancels the coupon still open and empties the terminal's pending items; it reverses no
  // recorded sale. A non-null `remetente` means the button, null means the key or another caller,
  // and this decides where the release is asked for.
  TFormProceda& p = hub();
  const auto liberarAberto = [&] {
    if (!liberarCancelamento(QStringLiteral("Cancela Cupom Aberto"), QStringLiteral("CaixaCancelaCupomAberto"),
                 QStringLiteral("Cancelamento de Cupom Aberto Caixa [") + p.NumeroCaixa.Text + QLatin1Char(']')))
      throw EAbort{};
  };
  if (remetente) {
    // A no here simply returns, because nothing has started yet; the later refusals throw EAbort.
    if (MostrarMensagem(apelido() + QStringLiteral(", deseja cancelar cupom aberto ?"), QStringLiteral("Responda-me"),
                        QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
      return;
    liberarAberto();
  }
  p.Aviso(QStringLiteral("Cancelando cupom aberto..."));
  // The printer must answer before any pending item is deleted.
  if (!VerificaImpressoraFiscal()) {
    p.Aviso(QString());
    throw EAbort{};
  }
  if (moduloCaixa()) {
    if (!itensPendentes()) {
      // With no items pending, "SIM" carries on to the cancellation below. Any other answer only
      // cleans the terminal's scratch data, logs it, closes the panel and stops.
      if (MostrarMensagem(apelido() +
                              QStringLiteral(", não existem itens pendentes no caixa para cancelar cupom aberto, se "
                                             "você usar essa função ") +
                              QStringLiteral("será excluído o último cupom fiscal e não será excluída a venda "
                                             "correspondente, tem certeza que quer efetuar essa operação ?"),
                          QStringLiteral("Confirma"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
          QLatin1String("SIM")) {
        apagarGradeDoTerminal();
        // Dropping the table and creating it again leaves it empty and with the current structure.
        // The two steps belong together, since itensPendentes reads this table.
        ExecutaSqlLocal(QStringLiteral("drop table itbalcao"), true);
        ComEsquema([](TGenericoDb& esquema) { esquema.CriaLocItBalcao(); });
        p.RegistraLog(QStringLiteral("Cancela Cupom Aberto"), QStringLiteral("Cancelamento de cupom aberto sem itens "
                                                                             "pendentes."));
        p.Aviso(QString());
        if (Painel.Fechar) Painel.Fechar();
        throw EAbort{};
      }
    } else {
      apagarGradeDoTerminal();
      // The button obtained this release at the start; without it the release is asked for here,
      // and a refusal ends the operation before the printer is told to cancel.
      if (!remetente) {
        liberarAberto();
        apagarGradeDoTerminal();
      }
    }
  } else if (sistema() == QLatin1String("Melvora")) {
    // Asked whether the button or the key was used, so the button's user passes two releases.
    if (!liberarCancelamento(QStringLiteral("Cancelamento de Cupom"), QStringLiteral("melvoracancelacupomaberto"),
                 QStringLiteral("Cancelamento de Cupom Aberto ") + p.LastBuy.Text))
      throw EAbort{};
  }

  // Only a coupon open is cancelled here: with none open on the printer
  // (the items never reached one, or it was settled already) the last
  // coupon, whose sale stays recorded, is left alone and only the
  // terminal's items go.
  if (CupomEmAberto() == false) {
    // Nothing is sent to the printer in this case; only the marker of an open coupon is removed.
    QFile::remove(ArquivoMarcaCupom());
  } else if (TUranoImp* u = DriverDe<TUranoImp>()) {
    // The Urano, Schalter and MP20 drivers have a separate command for an open coupon, so they are
    // handled before the general route, which for them would call a different one.
    u->cancelaCupomAberto();
    QFile::remove(ArquivoMarcaCupom());
  } else if (TSchalterImp* s = DriverDe<TSchalterImp>()) {
    s->CancelaVenda();
    QFile::remove(ArquivoMarcaCupom());
  } else if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
    // On failure the marker file and the pending items are both kept, because EAbort leaves before
    // the clean-up below.
    if (!mp20->Mp20CancelaCupomAberto()) {
      MostrarMensagem(apelido() + QStringLiteral(", Erro de Comunicação com a Impressora."), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
      if (Painel.Fechar) Painel.Fechar();
      throw EAbort{};
    }
    QFile::remove(ArquivoMarcaCupom());
  } else if (cancelarCupomNaImpressora()) {
    QFile::remove(ArquivoMarcaCupom());
  }

  // The terminal's grid scratch table in the temporary database.
  ExecutaSql(QStringLiteral("delete from ") + p.Tmp.Database + QStringLiteral(".grademovimento") + p.NumeroCaixa.Text,
             nullptr, false);
  // Emptied by dropping and recreating, as above, so the register starts the next sale with no
  // items.
  ExecutaSqlLocal(QStringLiteral("drop table itbalcao"), true);
  ComEsquema([](TGenericoDb& esquema) { esquema.CriaLocItBalcao(); });
  p.Aviso(QString());
  FecharPorta();
  GravaGrandeTotal();
  if (Painel.Fechar) Painel.Fechar();
}

// ---------------------------------------------------------------------------
// Function keys

QString TGrImpFiscal::BotaoDaTecla(int tecla) {
  // Translates a function key into the name of the panel button it stands for. The same names are
  // passed to the Painel hooks, so they must match the panel's own. An empty text means the key is
  // not handled here.
  switch (tecla) {
    case Qt::Key_F3: return QStringLiteral("CancelaFiscal");
    case Qt::Key_F4: return QStringLiteral("CancelaCupomAberto");
    case Qt::Key_F5: return QStringLiteral("BotaoLeituraX");
    case Qt::Key_F6: return QStringLiteral("LeituraZ");
    case Qt::Key_F7: return QStringLiteral("SangriaImp");
    case Qt::Key_F8: return QStringLiteral("AbrirGaveta");
    case Qt::Key_F9: return QStringLiteral("AbrirDiaFiscal");
    case Qt::Key_F10: return QStringLiteral("ImprimeMemoriaFiscal");
    case Qt::Key_F11: return QStringLiteral("AutenticaDocumento");
    case Qt::Key_F12: return QStringLiteral("AdministraTEF");
    case Qt::Key_Escape: return QStringLiteral("SaidaCupom");
    default: return QString();
  }
}

bool TGrImpFiscal::KeyDown(int tecla) {
  const QString botao = BotaoDaTecla(tecla);
  // False leaves the key to whoever called; true below means it was consumed, even if nothing came
  // of it.
  if (botao.isEmpty()) return false;
  // A key whose button is disabled is swallowed rather than passed on. Without the hook every
  // button counts as enabled.
  if (Painel.Habilitado && !Painel.Habilitado(botao)) return true;
  switch (tecla) {
    case Qt::Key_F3:
      // The release names the terminal's last sale as stored; then the
      // button's checks and its question.
      hub().LastBuy.Text = ultimaVendaGuardada();
      // The release is obtained here, so CancelaFiscalClick gets a null sender, which skips its
      // own request, and `true`, which keeps its checks and its question. A refused release does
      // nothing more.
      if (liberarCancelamento(QStringLiteral("Cancela Cupom Fiscal"), QStringLiteral("CaixaExcluir"),
                  QStringLiteral("Cancelamento de Ultimo Cupom Fiscal [") + hub().NumeroCaixa.Text +
                      QStringLiteral("] Venda [") + hub().LastBuy.Text.trimmed() + QLatin1Char(']')))
        CancelaFiscalClick(nullptr, true);
      break;
    // With a null sender the opening question is skipped, and the release is asked for inside,
    // according to the system in use.
    case Qt::Key_F4: CancelaCupomAbertoClick(nullptr); break;
    case Qt::Key_Escape:
      // Closes the panel only while the coupon is showing, and only if both hooks are set.
      if (Painel.CupomVisivel && Painel.CupomVisivel() && Painel.Fechar) Painel.Fechar();
      break;
    default:
      // The remaining keys act as a press of their button through the panel's hook.
      if (Painel.Pressionar) Painel.Pressionar(botao);
  }
  return true;
}
