// The fuel remainder before the fuel station's Z reduction: the litres each
// nozzle's meter shows beyond the litres sold on the day's documents, sold
// on an automatic cash coupon in the name of the register's default
// customer.
#include <QDateTime>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

namespace {

// The product of the nozzle's fuel and the litres sold on the day's
// documents that have a coupon or an invoice.
struct TVendaBicoRemanescente {
  bool Achou = false;
  QString Codigo, CodigoFornecedor, Descricao, Detalhada, SitTrib, Unidade, Icms;
  double Litros = 0;
};

TVendaBicoRemanescente vendaDoBicoRemanescente(const QString& empresa, const QString& bico, const QDate& dia) {
  TConsulta q = ApoioDiaFiscal::abrirRede(
      QStringLiteral(
          "select codigo,codigofornecedor,sum(qtde) as qtde,bomba,nf,cupom, descricao,detalhada,sittrib,precovenda,"
          "unidade,icms,tipo from (select d.data,d.codigo,d.qtde,d.tipo,d.descricao,d.detalhada,d.sittrib,"
          "d.precovenda,d.codigofornecedor,d.unidade,d.icms,m.bomba,m.nf,m.cupom from vendadet d join moviment m on "
          "m.numero=d.numero and m.empresa=d.empresa where d.empresa=:empresa and d.data=:data and m.bomba=:bomba "
          "and d.tipo in ('0','1','01') and (coalesce(m.cupom,'')<>'' or coalesce(m.nf,'')<>'')) vendas "
          "group by codigo,bomba"),
      {{QStringLiteral("empresa"), empresa}, {QStringLiteral("data"), dia}, {QStringLiteral("bomba"), bico}});
  TVendaBicoRemanescente v;
  if (q.Eof()) return v;
  v.Achou = true;
  v.Codigo = ApoioDiaFiscal::texto(q, "codigo");
  v.CodigoFornecedor = ApoioDiaFiscal::texto(q, "codigofornecedor");
  v.Descricao = ApoioDiaFiscal::texto(q, "descricao");
  v.Detalhada = ApoioDiaFiscal::texto(q, "detalhada");
  v.SitTrib = ApoioDiaFiscal::texto(q, "sittrib");
  v.Unidade = ApoioDiaFiscal::texto(q, "unidade");
  v.Icms = ApoioDiaFiscal::texto(q, "icms");
  v.Litros = q.FieldByName(QStringLiteral("qtde")).AsFloat();
  return v;
}

void mensagemRemanescente(const QString& texto) {
  MostrarMensagem(texto, QStringLiteral("Remanescente"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
}

}  // namespace

bool TGrImpFiscal::EmitirRemanescente(const QDate& dia) {
  if (!FormProceda) return true;
  TFormProceda& p = *FormProceda;
  const QString empresa = p.EmpresaPadrao.Text;
  const QString maquina = p.NumeroCaixa.Text;
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  try {
    QStringList bicos;
    for (TConsulta q = ApoioDiaFiscal::abrirRede(QStringLiteral("select nome from bomba")); !q.Eof(); q.Next())
      bicos << ApoioDiaFiscal::texto(q, "nome");
    for (const QString& bico : bicos) {
      const TVendaBicoRemanescente venda = vendaDoBicoRemanescente(empresa, bico, dia);
      TConsulta encerra = ApoioDiaFiscal::abrirRede(
          QStringLiteral("select iniciolitros,fimlitros,recno from encerra where bomba=:bomba and data=:data limit 1"),
          {{QStringLiteral("bomba"), bico}, {QStringLiteral("data"), dia}});
      double inicio = 0, fim = 0;
      if (encerra.Eof())
        mensagemRemanescente(QStringLiteral("Não foi encontrado o encerrante para o bico[") + bico +
                             QStringLiteral("], verifique!"));
      else {
        inicio = encerra.FieldByName(QStringLiteral("iniciolitros")).AsFloat();
        fim = encerra.FieldByName(QStringLiteral("fimlitros")).AsFloat();
      }
      const double litros = RotinasNumero::Arredondar(3, fim - inicio - venda.Litros);
      if (litros <= 0) continue;
      // Without a sale of the nozzle's fuel on the day there is no product
      // to sell the remainder as.
      if (!venda.Achou) {
        mensagemRemanescente(QStringLiteral("Não há venda de combustível no bico[") + bico +
                             QStringLiteral("] para o Remanescente, verifique!"));
        continue;
      }
      TConsulta config(&p.VarnelLocal);
      config.SetSQL(QStringLiteral("select caixacliente from configgrl limit 0,1"));
      config.Open();
      const QString cliente = config.Eof() ? QString() : ApoioDiaFiscal::texto(config, "caixacliente").trimmed();
      if (cliente.isEmpty()) {
        MostrarMensagem(QStringLiteral("Defina um cliente padrão para impressão do Remanescente!"),
                        QStringLiteral("Remanescente"), QStringLiteral("ERRO"));
        return false;
      }
      TConsulta bomba = ApoioDiaFiscal::abrirRede(
          QStringLiteral("select preco,tanque,encerrantefinal,encerranteinicial,bombamecanica from bomba where "
                         "nome=:nome limit 1"),
          {{QStringLiteral("nome"), bico}});
      const double preco = bomba.Eof() ? 0 : bomba.FieldByName(QStringLiteral("preco")).AsFloat();
      const QString tanque = bomba.Eof() ? QString() : ApoioDiaFiscal::texto(bomba, "tanque");
      const double encerranteFinal = bomba.Eof() ? 0 : bomba.FieldByName(QStringLiteral("encerrantefinal")).AsFloat();
      const double encerranteInicial =
          bomba.Eof() ? 0 : bomba.FieldByName(QStringLiteral("encerranteinicial")).AsFloat();
      const QString bombaMecanica = bomba.Eof() ? QString() : ApoioDiaFiscal::texto(bomba, "bombamecanica");
      // A coupon left open on the printer is settled before the remainder's
      // sale is written; a sale screen's payment waiting on it stops the
      // reduction, told.
      if (!CupomVenda::LiberarImpressora(p.VarnelLocal)) return false;
      const double total = preco * litros;
      const QString numero = p.ProximoNumero(empresa, QStringLiteral("VN"), QStringLiteral("venda"));

      // The sale and its line, stored for the coupon.
      {
        RepetirEscrita([&](EscritaRede& escrita) {
          TConsulta cabecalho(&escrita.Conexao());
          cabecalho.SetSQL(QStringLiteral("insert into venda (empresa,numero,data,cliente,tipo,total,modelo,maquina) "
                                          "values (:empresa,:numero,:data,:cliente,'1',:total,'2D',:maquina)"));
          cabecalho.ParamByName(QStringLiteral("empresa")) = empresa;
          cabecalho.ParamByName(QStringLiteral("numero")) = numero;
          cabecalho.ParamByName(QStringLiteral("data")) = dia;
          cabecalho.ParamByName(QStringLiteral("cliente")) = cliente;
          cabecalho.ParamByName(QStringLiteral("total")) = total;
          cabecalho.ParamByName(QStringLiteral("maquina")) = maquina;
          escrita.Executar(cabecalho, TCarimboFiscal::Inseridos(QStringLiteral("venda")));
          TConsulta linha(&escrita.Conexao());
          linha.SetSQL(QStringLiteral(
              "insert into vendadet (empresa,numero,maquina,data,codigo,tipo,codigofornecedor,descricao,detalhada,"
              "sittrib,icms,qtde,unidade,precovenda,indic_arrend_truc,indic_producao,total) values (:empresa,:numero,"
              ":maquina,:data,:codigo,'1',:codigofornecedor,:descricao,:detalhada,:sittrib,:icms,:qtde,:unidade,"
              ":preco,'T','P',:total)"));
          linha.ParamByName(QStringLiteral("empresa")) = empresa;
          linha.ParamByName(QStringLiteral("numero")) = numero;
          linha.ParamByName(QStringLiteral("maquina")) = maquina;
          linha.ParamByName(QStringLiteral("data")) = dia;
          linha.ParamByName(QStringLiteral("codigo")) = venda.Codigo;
          linha.ParamByName(QStringLiteral("codigofornecedor")) = venda.CodigoFornecedor;
          linha.ParamByName(QStringLiteral("descricao")) = venda.Descricao;
          linha.ParamByName(QStringLiteral("detalhada")) = venda.Detalhada;
          linha.ParamByName(QStringLiteral("sittrib")) = venda.SitTrib;
          linha.ParamByName(QStringLiteral("icms")) = RotinasNumero::TextoParaValor(venda.Icms);
          linha.ParamByName(QStringLiteral("qtde")) = litros;
          linha.ParamByName(QStringLiteral("unidade")) = venda.Unidade;
          linha.ParamByName(QStringLiteral("preco")) = preco;
          linha.ParamByName(QStringLiteral("total")) = total;
          escrita.Executar(linha, TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
        });
      }

      // The coupon's payment row, read by the coupon printing.
      ExecutaSqlLocal(QStringLiteral("delete from cfbalcao"));
      ExecutaSqlLocalValores(QStringLiteral("INSERT INTO cfbalcao (cliente, vendedor, pagamento1,total,cpf,p1,p2,p3,p4) "
                                            "VALUES (:cliente,'',:pagamento,0,'',0,0,0,0)"),
                             {{QStringLiteral("cliente"), cliente}, {QStringLiteral("pagamento"), total}});

      const double novoEncerrante = encerranteFinal + litros;
      Fiscal01 = QStringLiteral("Bomba:") + bombaMecanica + QStringLiteral(" Bico:") + bico + QStringLiteral(" EI:") +
                 RotinasNumero::NumeroSql(encerranteFinal) + QStringLiteral(" EF:") +
                 RotinasNumero::NumeroSql(novoEncerrante);
      ApoioDiaFiscal::log(QStringLiteral("Cupom automático"),
                          QStringLiteral("venda remanescente lume negro [") + numero + QLatin1Char(']'));
      QStringList formas{QStringLiteral("Dinheiro")};
      while (formas.size() < 12) formas << QString();
      TotalVenda = total;
      const bool impresso = EmitirCupomCompleto(QStringLiteral("vendadet"), numero, empresa, QString(), formas,
                                                QStringLiteral("venda"), true, nullptr, QString(),
                                                QStringLiteral("N")) &&
                            !CupomMarcadoAberto();
      const QString cupom = impresso ? NumeroCupomFiscal.trimmed() : QString();
      if (cupom.isEmpty()) {
        // Without its coupon the remainder leaves nothing behind, and the
        // day is not closed over it.
        RepetirEscrita([&](EscritaRede& desfazer) {
          for (const char* tabela : {"vendadet", "venda"}) {
            TConsulta apagar(&desfazer.Conexao());
            apagar.SetSQL(QStringLiteral("delete from ") + QLatin1String(tabela) +
                          QStringLiteral(" where numero=:numero and empresa=:empresa"));
            apagar.ParamByName(QStringLiteral("numero")) = numero;
            apagar.ParamByName(QStringLiteral("empresa")) = empresa;
            desfazer.Executar(apagar);
          }
        });
        ExecutaSqlLocal(QStringLiteral("delete from cfbalcao"));
        ApoioDiaFiscal::erro(QStringLiteral(", o cupom fiscal do Remanescente do bico[") + bico +
                             QStringLiteral("] não foi emitido, nada foi gravado !!!"));
        return false;
      }
      p.CupomFiscal.Text = cupom;

      // The fuelling, the nozzle's meter, the sale's coupon and the stock:
      // one write.
      RepetirEscrita([&](EscritaRede& escrita) {
        TConsulta mov(&escrita.Conexao());
        mov.SetSQL(QStringLiteral(
            "insert into moviment (Numero,Empresa,Maquina,StatusAbastecimento,numerofabricacao,emissao,Data,cupom,Tipo,"
            "cliente,operador,placa,km,funcionario,bomba,tanque,PrecoLitro,Total,totallitros,iniciolitros,fimlitros) "
            "values (:numero,:empresa,:maquina,'EMITIDO CF',:fabricacao,:emissao,:data,:cupom,'1',:cliente,:operador,'',"
            "0,'',:bomba,:tanque,:preco,:total,:litros,:inicio,:fim)"));
        mov.ParamByName(QStringLiteral("numero")) = numero;
        mov.ParamByName(QStringLiteral("empresa")) = empresa;
        mov.ParamByName(QStringLiteral("maquina")) = maquina;
        mov.ParamByName(QStringLiteral("fabricacao")) = NumeroFabricacaoEcf;
        QDateTime emissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!emissao.isValid()) emissao = QDateTime(dia, QTime::currentTime());
        mov.ParamByName(QStringLiteral("emissao")) = emissao;
        mov.ParamByName(QStringLiteral("data")) = dia;
        mov.ParamByName(QStringLiteral("cupom")) = cupom;
        mov.ParamByName(QStringLiteral("cliente")) = cliente;
        mov.ParamByName(QStringLiteral("operador")) = p.ApelidoUsuario.Text;
        mov.ParamByName(QStringLiteral("bomba")) = bico;
        mov.ParamByName(QStringLiteral("tanque")) = tanque;
        mov.ParamByName(QStringLiteral("preco")) = preco;
        mov.ParamByName(QStringLiteral("total")) = total;
        mov.ParamByName(QStringLiteral("litros")) = litros;
        mov.ParamByName(QStringLiteral("inicio")) = encerranteFinal;
        mov.ParamByName(QStringLiteral("fim")) = novoEncerrante;
        escrita.Executar(mov, TCarimboFiscal::Inseridos(QStringLiteral("moviment")));
        TConsulta medidor(&escrita.Conexao());
        medidor.SetSQL(QStringLiteral("update bomba set encerrantefinal=:final, marcalitros=:marca where nome=:nome"));
        medidor.ParamByName(QStringLiteral("final")) = novoEncerrante;
        medidor.ParamByName(QStringLiteral("marca")) = novoEncerrante - encerranteInicial;
        medidor.ParamByName(QStringLiteral("nome")) = bico;
        escrita.Executar(medidor);
        const QString daEmpresa = multi ? QStringLiteral(" and empresa=:empresa") : QString();
        TConsulta cupomVenda(&escrita.Conexao());
        cupomVenda.SetSQL(QStringLiteral("update venda set cupomfiscal=:cupom where numero=:numero") + daEmpresa);
        cupomVenda.ParamByName(QStringLiteral("cupom")) = cupom;
        cupomVenda.ParamByName(QStringLiteral("numero")) = numero;
        if (multi) cupomVenda.ParamByName(QStringLiteral("empresa")) = empresa;
        escrita.Executar(cupomVenda);
        TConsulta estoque(&escrita.Conexao());
        estoque.SetSQL(QStringLiteral("update estoque set saldo=saldo-:litros where codigo=:codigo") + daEmpresa);
        estoque.ParamByName(QStringLiteral("litros")) = litros;
        estoque.ParamByName(QStringLiteral("codigo")) = venda.Codigo;
        if (multi) estoque.ParamByName(QStringLiteral("empresa")) = empresa;
        TCarimboFiscal::Colunas chave{{QStringLiteral("codigo"), venda.Codigo}};
        if (multi) chave.emplace_back(QStringLiteral("empresa"), empresa);
        escrita.Executar(estoque, TCarimboFiscal::Chave(QStringLiteral("estoque"), chave));
      });
    }
  } catch (const ErroBanco& e) {
    ApoioDiaFiscal::erro(QStringLiteral(", ") + e.Mensagem + QStringLiteral(" !!!"));
    return false;
  }
  return true;
}
