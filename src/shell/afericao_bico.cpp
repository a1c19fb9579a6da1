/*
 * Books the calibration of a pump nozzle as a sale with its fiscal coupon. ImAfericaoClick gets
 * the number of an afere row and LancaAfericaoMovimento does the rest: it stores the sale, has the
 * coupon printed, and then either posts the movement, pump reading, stock and tank level or
 * removes what was stored. This order is fixed, since the coupon is printed from the stored sale
 * and the movement needs the coupon's number.
 */
#include "shell/afericao_bico.h"

#include <QDate>
#include <QDateTime>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fuel/telas/lume_afere.h"
#include "fiscal_printer/cupom_venda.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// EI is the final reading the pump had before the calibration and EF the new one, the same pair
// the movement row stores as iniciolitros and fimlitros.
QString MensagemCupomAfericao(const QString& bombaMecanica, const QString& bico, const ContaAfericao& conta) {
  return QStringLiteral("Bomba:") + bombaMecanica + QStringLiteral(" Bico:") + bico + QStringLiteral(" EI:") +
         TFormProceda::NumeroSql(conta.EncerranteFinal) + QStringLiteral(" EF:") +
         TFormProceda::NumeroSql(conta.NovoEncerrante());
}

std::function<QString(const CupomAfericao&)> EmitirCupomAfericao = [](const CupomAfericao& c) -> QString {
  // An empty string is the one sign of failure here; LancaAfericaoMovimento answers it by removing
  // the stored sale.
  if (!GrImpFiscal) return QString();
  // A coupon left open on the printer is settled before this one opens.
  if (FormProceda && !CupomVenda::LiberarImpressora(FormProceda->VarnelLocal)) return QString();
  // Message and total are not arguments of the print call; they go into globals, so they must be
  // set before it.
  ObservacaoCupomFiscal = c.Mensagem;
  TotalVenda = c.Total;
  // The single payment form comes first and empty texts fill the list up to twelve entries.
  QStringList formas{c.FormaPagamento};
  while (formas.size() < 12) formas << QString();
  // Printed whole from the stored sale; a coupon the printer did not close
  // (its marker still there) gives no number.
  if (!GrImpFiscal->EmitirCupomCompleto(QStringLiteral("vendadet"), c.Numero, c.Empresa, QString(), formas,
                                        QStringLiteral("venda"), true, nullptr, QString(), QStringLiteral("N")) ||
      CupomMarcadoAberto())
    return QString();
  // This global is read only after the print call succeeded and the open-coupon marker is gone, so
  // a number from an unfinished coupon is not returned.
  return NumeroCupomFiscal;
};

// Kept in a variable, like EmitirCupomAfericao, so that another routine can be put in its place.
std::function<QString()> LancarAfere = [] { return LancarAfereLume(); };

namespace {

// One row of a lookup by bound values; empty when not found.
TConsulta consultar(TConexao& conexao, const QString& sql, const QList<QPair<QString, QVariant>>& valores) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  // Values are bound by name and not joined into the SQL, so quotes in a nozzle or tank name
  // cannot break it. Errors from Open pass through to the caller's try block.
  for (const auto& v : valores) q.ParamByName(v.first) = v.second;
  q.Open();
  return q;
}

// A missing row and a missing column both read as empty text, so a lookup can feed the next one
// without a test in between.
QString textoAfericao(const TConsulta& q, const char* campo) {
  if (q.Eof()) return QString();
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}
// The same rule as textoAfericao for numbers, with 0 for a missing row or column.
double numero(const TConsulta& q, const char* campo) {
  if (q.Eof()) return 0;
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsFloat() : 0;
}

}  // namespace

// Runs in three steps: a first write for the sale, the coupon, and a second write that posts or
// undoes. Printing stands between the writes because it needs the stored sale and its outcome
// decides what the second write does. Each way of ending has its own result: SemAfericao when the
// afere row does not exist, CupomRecusado when no coupon came out, Falhou for a database error and
// Gravada when everything was posted.
ResultadoAfericao LancaAfericaoMovimento(const QString& recno) {
  TFormProceda& p = *FormProceda;
  TConexao& rede = p.VarnelRede;
  const QString empresa = p.EmpresaPadrao.Text;
  const QString maquina = p.NumeroCaixa.Text;
  // The working date is the one the hub displays; the computer's date is used only when that text
  // is not a valid dd/MM/yyyy date.
  QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  QDateTime agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  // The fallback joins the working date, not the computer's date, to the current time, so emission
  // time and document date stay on the same day.
  if (!agora.isValid()) agora = QDateTime(hoje, QTime::currentTime());

  CupomAfericao cupom;
  ContaAfericao conta;
  QString bico, tanque, bombaMecanica, empresaAfere, empresaProduto;
  try {
    const TConsulta afere = consultar(rede, QStringLiteral("select * from afere where recno=:recno"),
                                      {{QStringLiteral("recno"), recno.trimmed().toLongLong()}});
    if (afere.Eof()) return ResultadoAfericao::SemAfericao;
    // The column bomba of afere holds the nozzle's name. From here the lookups form a chain: the
    // name finds the pump row, that row names the tank, the tank gives the product code and the
    // code finds the stock row.
    bico = textoAfericao(afere, "bomba");
    empresaAfere = textoAfericao(afere, "empresa").trimmed();
    cupom.Cliente = textoAfericao(afere, "nominterv").trimmed();
    conta.Litros = numero(afere, "litros");

    const TConsulta bomba =
        consultar(rede, QStringLiteral("select preco,tanque,encerrantefinal,encerranteinicial,bombamecanica from bomba "
                                       "where nome=:nome limit 1"),
                  {{QStringLiteral("nome"), bico}});
    conta.Preco = numero(bomba, "preco");
    tanque = textoAfericao(bomba, "tanque");
    // Read before anything is written: this is the starting point of the calibration, from which
    // the coupon text and the movement are built.
    conta.EncerranteFinal = numero(bomba, "encerrantefinal");
    conta.EncerranteInicial = numero(bomba, "encerranteinicial");
    bombaMecanica = textoAfericao(bomba, "bombamecanica");
    // Price times litres: 20 litres at 5.00 give 100.00. The sale, the payment row and the
    // movement all take this one value.
    conta.Total = conta.Preco * conta.Litros;

    const TConsulta tq = consultar(rede, QStringLiteral("select codigo from tanque where empresa=:empresa and nome=:nome limit 1"),
                                   {{QStringLiteral("empresa"), empresaAfere}, {QStringLiteral("nome"), tanque}});
    const QString codigoProduto = textoAfericao(tq, "codigo");
    // The company condition is added only when the afere row names a company; otherwise the first
    // stock row with the code is taken.
    const TConsulta produto = consultar(
        rede,
        QStringLiteral("select empresa,codigo,codigofornecedor,indic_arredondamento,indic_producao,descricao,detalhada,"
                       "tributaria as sittrib,icms,unidade from estoque where codigo=:codigo") +
            (empresaAfere.isEmpty() ? QString() : QStringLiteral(" and empresa=:empresa")) + QStringLiteral(" limit 1"),
        {{QStringLiteral("codigo"), codigoProduto}, {QStringLiteral("empresa"), empresaAfere}});
    // Kept apart from the terminal's company, because the stock update further down must hit the
    // row that was found here.
    empresaProduto = textoAfericao(produto, "empresa");
    cupom.Codigo = textoAfericao(produto, "codigo");
    cupom.CodigoFornecedor = textoAfericao(produto, "codigofornecedor");
    cupom.Descricao = textoAfericao(produto, "descricao");
    cupom.SitTrib = textoAfericao(produto, "sittrib");
    cupom.Unidade = textoAfericao(produto, "unidade");
    cupom.Litros = conta.Litros;
    cupom.Preco = conta.Preco;
    cupom.Total = conta.Total;
    // The sale belongs to the terminal's default company, even when the afere row names another
    // one.
    cupom.Empresa = empresa;
    cupom.Mensagem = MensagemCupomAfericao(bombaMecanica, bico, conta);
    // Drawn once, outside the write block, so that sale, line, coupon, movement and undo all refer
    // to the same number.
    cupom.Numero = p.ProximoNumero(empresa, QStringLiteral("VN"), QStringLiteral("venda"));

    // The sale and its line, stored for the coupon.
    RepetirEscrita([&](EscritaRede& venda) {
      // Header and line go through the same EscritaRede, each with a stamp naming the table it was
      // inserted into.
      TConsulta cabecalho(&rede);
      cabecalho.SetSQL(QStringLiteral("insert into venda (empresa,numero,data,cliente,tipo,total,modelo,maquina) values "
                                      "(:empresa,:numero,:data,:cliente,'1',:total,'2D',:maquina)"));
      cabecalho.ParamByName(QStringLiteral("empresa")) = empresa;
      cabecalho.ParamByName(QStringLiteral("numero")) = cupom.Numero;
      cabecalho.ParamByName(QStringLiteral("data")) = hoje;
      cabecalho.ParamByName(QStringLiteral("cliente")) = cupom.Cliente;
      cabecalho.ParamByName(QStringLiteral("total")) = conta.Total;
      cabecalho.ParamByName(QStringLiteral("maquina")) = maquina;
      venda.Executar(cabecalho, TCarimboFiscal::Inseridos(QStringLiteral("venda")));
      TConsulta linha(&rede);
      linha.SetSQL(QStringLiteral(
          "insert into vendadet (empresa,numero,maquina,indic_arrend_truc,indic_producao,data,codigo,tipo,"
          "codigofornecedor,descricao,detalhada,sittrib,icms,qtde,unidade,precovenda,total) values (:empresa,:numero,"
          ":maquina,:arredonda,:producao,:data,:codigo,'1',:codigofornecedor,:descricao,:detalhada,:sittrib,:icms,:qtde,"
          ":unidade,:preco,:total)"));
      linha.ParamByName(QStringLiteral("empresa")) = empresa;
      linha.ParamByName(QStringLiteral("numero")) = cupom.Numero;
      linha.ParamByName(QStringLiteral("maquina")) = maquina;
      // Product columns that cupom does not carry are read straight from the lookup row, which is
      // still in scope here.
      linha.ParamByName(QStringLiteral("arredonda")) = textoAfericao(produto, "indic_arredondamento");
      linha.ParamByName(QStringLiteral("producao")) = textoAfericao(produto, "indic_producao");
      linha.ParamByName(QStringLiteral("data")) = hoje;
      linha.ParamByName(QStringLiteral("codigo")) = cupom.Codigo;
      linha.ParamByName(QStringLiteral("codigofornecedor")) = cupom.CodigoFornecedor;
      linha.ParamByName(QStringLiteral("descricao")) = cupom.Descricao;
      linha.ParamByName(QStringLiteral("detalhada")) = textoAfericao(produto, "detalhada");
      linha.ParamByName(QStringLiteral("sittrib")) = cupom.SitTrib;
      linha.ParamByName(QStringLiteral("icms")) = numero(produto, "icms");
      linha.ParamByName(QStringLiteral("qtde")) = conta.Litros;
      linha.ParamByName(QStringLiteral("unidade")) = cupom.Unidade;
      linha.ParamByName(QStringLiteral("preco")) = conta.Preco;
      linha.ParamByName(QStringLiteral("total")) = conta.Total;
      venda.Executar(linha, TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    // Returning here means that no coupon is printed for a sale that could not be stored.
    return ResultadoAfericao::Falhou;
  }

  // The coupon's payment row, read by the printer layer.
  ExecutaSqlLocal(QStringLiteral(" delete from cfbalcao"));
  {
    // The table has just been emptied, so this is its only row. The whole amount goes into
    // pagamento1, and p1 to p4 stay 0.
    TConsulta pagamento(&p.VarnelLocal);
    pagamento.SetSQL(QStringLiteral("insert into cfbalcao (cliente,vendedor,pagamento1,total,cpf,p1,p2,p3,p4) values "
                                    "(:cliente,'',:pagamento,0,'',0,0,0,0)"));
    pagamento.ParamByName(QStringLiteral("cliente")) = cupom.Cliente;
    pagamento.ParamByName(QStringLiteral("pagamento")) = conta.Total;
    try {
      pagamento.ExecSQL();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Local"), pagamento.TextoFinal() + QStringLiteral("\r\n") + e.Mensagem);
    }
  }

  // Trimmed so that a number made only of blanks counts as no coupon.
  const QString numeroCupom = EmitirCupomAfericao(cupom).trimmed();
  // Decides whether the later updates of venda, moviment and estoque also match on the company.
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  try {
    if (numeroCupom.isEmpty()) {
      // Without its coupon the calibration leaves no document behind, nor
      // its own row, which the day's closing would count as litres drawn.
      RepetirEscrita([&](EscritaRede& desfazer) {
        // Removes the lines first and then the header, with the number and company the first write
        // used, so only this calibration's sale is touched.
        for (const char* tabela : {"vendadet", "venda"}) {
          TConsulta apagar(&rede);
          apagar.SetSQL(QStringLiteral("delete from ") + QLatin1String(tabela) +
                        QStringLiteral(" where numero=:numero and empresa=:empresa"));
          apagar.ParamByName(QStringLiteral("numero")) = cupom.Numero;
          apagar.ParamByName(QStringLiteral("empresa")) = empresa;
          desfazer.Executar(apagar);
        }
        TConsulta afere(&rede);
        afere.SetSQL(QStringLiteral("delete from afere where recno=:recno"));
        // Converted just as in the first lookup, so the row deleted is the row that was read.
        afere.ParamByName(QStringLiteral("recno")) = recno.trimmed().toLongLong();
        desfazer.Executar(afere);
      });
      // The payment row goes on this path too, as it does after a successful posting.
      ExecutaSqlLocal(QStringLiteral(" delete from cfbalcao"));
      MostrarMensagem(p.ApelidoUsuario.Text +
                          QStringLiteral(", o cupom fiscal da aferição não foi emitido, nada foi gravado !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      return ResultadoAfericao::CupomRecusado;
    }
    p.CupomFiscal.Text = numeroCupom;
    RepetirEscrita([&](EscritaRede& escrita) {
      // Everything from here to the tank level is handed to one EscritaRede, so movement, pump,
      // sale, stock and tank belong to the same write.
      TConsulta mov(&rede);
      mov.SetSQL(QStringLiteral(
          "insert into moviment (Numero,Empresa,Maquina,StatusAbastecimento,numerofabricacao,emissao,Data,cupom,Tipo,"
          "cliente,operador,placa,km,funcionario,bomba,tanque,PrecoLitro,Total,totallitros,iniciolitros,fimlitros) "
          "values (:numero,:empresa,:maquina,'AFERIÇÃO',:fabricacao,:emissao,:data,:cupom,'1',:cliente,:operador,'',0,'',"
          ":bomba,:tanque,:preco,:total,:litros,:inicio,:fim)"));
      mov.ParamByName(QStringLiteral("numero")) = cupom.Numero;
      mov.ParamByName(QStringLiteral("empresa")) = empresa;
      mov.ParamByName(QStringLiteral("maquina")) = maquina;
      mov.ParamByName(QStringLiteral("fabricacao")) = NumeroFabricacaoEcf;
      // emissao takes date and time, while data takes the working date alone, as in the sale.
      mov.ParamByName(QStringLiteral("emissao")) = agora;
      mov.ParamByName(QStringLiteral("data")) = hoje;
      mov.ParamByName(QStringLiteral("cupom")) = numeroCupom;
      mov.ParamByName(QStringLiteral("cliente")) = cupom.Cliente;
      mov.ParamByName(QStringLiteral("operador")) = p.ApelidoUsuario.Text;
      mov.ParamByName(QStringLiteral("bomba")) = bico;
      mov.ParamByName(QStringLiteral("tanque")) = tanque;
      mov.ParamByName(QStringLiteral("preco")) = conta.Preco;
      mov.ParamByName(QStringLiteral("total")) = conta.Total;
      mov.ParamByName(QStringLiteral("litros")) = conta.Litros;
      // The old final reading is the start of this movement and the new one its end.
      mov.ParamByName(QStringLiteral("inicio")) = conta.EncerranteFinal;
      mov.ParamByName(QStringLiteral("fim")) = conta.NovoEncerrante();
      escrita.Executar(mov, TCarimboFiscal::Inseridos(QStringLiteral("moviment")));
      TConsulta bomba(&rede);
      // Moves the pump's final reading forward, so the next calibration of this nozzle starts
      // where this one ended. Nozzle and tank both come from the rows read at the start.
      bomba.SetSQL(QStringLiteral("update bomba set encerrantefinal=:final, marcalitros=:marca where nome=:nome and "
                                  "tanque=:tanque"));
      bomba.ParamByName(QStringLiteral("final")) = conta.NovoEncerrante();
      bomba.ParamByName(QStringLiteral("marca")) = conta.MarcaLitros();
      bomba.ParamByName(QStringLiteral("nome")) = bico;
      bomba.ParamByName(QStringLiteral("tanque")) = tanque;
      escrita.Executar(bomba);
      // With MultiEmpresa "S" the condition becomes "where numero=:numero and empresa=:empresa";
      // otherwise it ends after the first part. The parameter is therefore bound only under the
      // same test, as the text has no :empresa without it.
      const QString daEmpresa = multi ? QStringLiteral(" and empresa=:empresa") : QString();
      TConsulta cupomVenda(&rede);
      cupomVenda.SetSQL(QStringLiteral("update venda set cupomfiscal=:cupom where numero=:numero") + daEmpresa);
      TConsulta cupomMov(&rede);
      cupomMov.SetSQL(QStringLiteral("update moviment set cupom=:cupom where numero=:numero") + daEmpresa);
      // Both updates take the same parameters, so one loop binds and runs them.
      for (TConsulta* c : {&cupomVenda, &cupomMov}) {
        c->ParamByName(QStringLiteral("cupom")) = numeroCupom;
        c->ParamByName(QStringLiteral("numero")) = cupom.Numero;
        if (multi) c->ParamByName(QStringLiteral("empresa")) = empresa;
        escrita.Executar(*c);
      }
      TConsulta estoque(&rede);
      // The database does the subtraction on the current balance: 500 less 20 litres leaves 480.
      // Writing back a balance read earlier would lose changes made in between.
      estoque.SetSQL(QStringLiteral("update estoque set saldo=saldo-:litros where codigo=:codigo") + daEmpresa);
      estoque.ParamByName(QStringLiteral("litros")) = conta.Litros;
      estoque.ParamByName(QStringLiteral("codigo")) = cupom.Codigo;
      // The company of the stock row found above, which can differ from the terminal's company
      // used for the sale.
      if (multi) estoque.ParamByName(QStringLiteral("empresa")) = empresaProduto;
      // The stamp's key columns repeat the update's where clause, with the company only in
      // multi-company mode; the two have to change together.
      TCarimboFiscal::Colunas produtoAferido{{QStringLiteral("codigo"), cupom.Codigo}};
      if (multi) produtoAferido.emplace_back(QStringLiteral("empresa"), empresaProduto);
      escrita.Executar(estoque, TCarimboFiscal::Chave(QStringLiteral("estoque"), produtoAferido));
      // The tank's level moves with the product's stock, as a fuelling's does.
      TConsulta nivel(&rede);
      // Matched by the company of the afere row and the tank name, the same pair that found the
      // tank at the start, whether or not multi-company mode is on.
      nivel.SetSQL(QStringLiteral("update tanque set ocupacao=ocupacao-:litros where empresa=:empresa and nome=:nome"));
      nivel.ParamByName(QStringLiteral("litros")) = conta.Litros;
      nivel.ParamByName(QStringLiteral("empresa")) = empresaAfere;
      nivel.ParamByName(QStringLiteral("nome")) = tanque;
      escrita.Executar(nivel);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return ResultadoAfericao::Falhou;
  }
  // The payment row served this coupon only: the technician is not the
  // customer of the register's next sales (its next opening starts the
  // scratch header again with the terminal's default customer).
  ExecutaSqlLocal(QStringLiteral(" delete from cfbalcao"));
  return ResultadoAfericao::Gravada;
}

bool ImAfericaoClick(const QStringList&) {
  const QString recno = LancarAfere();
  // Both "-1" and blank text mean there is no row to post, so nothing is read or written.
  if (recno.trimmed() == QLatin1String("-1") || recno.trimmed().isEmpty()) return false;
  // True only when everything was posted; a refused coupon, a missing row and a database error all
  // give false.
  return LancaAfericaoMovimento(recno) == ResultadoAfericao::Gravada;
}
