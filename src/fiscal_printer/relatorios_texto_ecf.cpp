// The text reports of the layer, laid out in the hub's support memo and
// printed as management reports: the dispatch note of a register sale, the
// closing meter readings of the nozzles, the open restaurant tables and the
// DAVs issued on the printer's last day.
#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/menu_paf.h"
#include "fiscal_printer/regras/relatorios_texto_ecf.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"

namespace {

double numeroRelatorioEcf(const TConsulta& q, const char* campo) {
  return q.FieldByName(QLatin1String(campo)).AsFloat();
}

}  // namespace

void TGrImpFiscal::ImprimirNotaExpedicao(const QString& sqlCabecalho) {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  TNotaExpedicao nota;
  nota.NomeEmpresa = p.NomeEmpresa.Text;
  nota.Endereco1 = p.EnderecoEmpresa1.Text;
  nota.Endereco2 = p.EnderecoEmpresa2.Text;
  nota.Data = p.DataDisplay.Text;
  nota.Hora = p.HoraDisplay.Text;
  nota.Moeda = p.Moeda.Text;
  nota.Decimais = RotinasNumero::DecimaisConfigurados();
  try {
    TConsulta cabecalho = ApoioDiaFiscal::abrirRede(sqlCabecalho);
    const QString empresa = cabecalho.Eof() ? QString() : ApoioDiaFiscal::texto(cabecalho, "empresa");
    if (!cabecalho.Eof()) {
      nota.Vendedor = ApoioDiaFiscal::texto(cabecalho, "vendedor");
      nota.Numero = ApoioDiaFiscal::texto(cabecalho, "numero");
      nota.Cliente = ApoioDiaFiscal::texto(cabecalho, "cliente");
      nota.Total = numeroRelatorioEcf(cabecalho, "total");
    }
    // The lines and payments of the sale's own company: another company's
    // document may carry the same number.
    const ValoresSql chave{{QStringLiteral("numero"), nota.Numero}, {QStringLiteral("empresa"), empresa}};
    TConsulta itens = ApoioDiaFiscal::abrirRede(
        QStringLiteral("select * from vendadet where numero=:numero and empresa=:empresa order by recno"), chave);
    for (; !itens.Eof(); itens.Next()) {
      TItemNotaExpedicao i;
      i.Descricao = ApoioDiaFiscal::texto(itens, "descricao");
      i.Qtde = RotinasNumero::TextoGeral(numeroRelatorioEcf(itens, "qtde"));
      i.Codigo = ApoioDiaFiscal::texto(itens, "codigo");
      i.Unidade = ApoioDiaFiscal::texto(itens, "unidade");
      i.PrecoVenda = numeroRelatorioEcf(itens, "precovenda");
      i.VlDesconto = numeroRelatorioEcf(itens, "vldesconto");
      i.Total = numeroRelatorioEcf(itens, "total");
      nota.Itens << i;
    }
    TConsulta pagamentos = ApoioDiaFiscal::abrirRede(
        QStringLiteral("select FormaPagamento,ValorPrevisto from recpag where documento like :documento and "
                       "empresa=:empresa order by recno"),
        {{QStringLiteral("documento"), EscaparLike(nota.Numero) + QLatin1Char('%')},
         {QStringLiteral("empresa"), empresa}});
    for (; !pagamentos.Eof(); pagamentos.Next())
      nota.Pagamentos << TPagamentoNotaExpedicao{ApoioDiaFiscal::texto(pagamentos, "FormaPagamento"),
                                                 numeroRelatorioEcf(pagamentos, "ValorPrevisto")};
  } catch (const ErroBanco& e) {
    ApoioDiaFiscal::erro(QStringLiteral(", ") + e.Mensagem);
    return;
  }
  p.MemoApoio = LinhasNotaExpedicao(nota);
  // Two copies; the Bematech TH models empty the memo with the first, so
  // they print one.
  ImprimirRelatorioGerencial();
  if (!p.MemoApoio.isEmpty()) ImprimirRelatorioGerencial();
}

void TGrImpFiscal::ImprimirEncerrantes() {
  if (!FormProceda) return;
  QList<TBicoEncerrante> bicos;
  try {
    TConsulta bomba = ApoioDiaFiscal::abrirRede(QStringLiteral("select * from bomba order by nome"));
    for (; !bomba.Eof(); bomba.Next()) {
      TBicoEncerrante b;
      b.Tanque = ApoioDiaFiscal::texto(bomba, "tanque");
      b.BombaMecanica = ApoioDiaFiscal::texto(bomba, "bombamecanica");
      b.Nome = ApoioDiaFiscal::texto(bomba, "nome");
      b.EncerranteInicial = ApoioDiaFiscal::texto(bomba, "EncerranteInicial");
      b.EncerranteFinal = ApoioDiaFiscal::texto(bomba, "EncerranteFinal");
      b.MarcaLitros = ApoioDiaFiscal::texto(bomba, "MarcaLitros");
      TConsulta tanque = ApoioDiaFiscal::abrirRede(QStringLiteral("select Material from tanque where nome=:nome limit 1"),
                                                   {{QStringLiteral("nome"), b.Tanque}});
      if (!tanque.Eof()) b.Material = ApoioDiaFiscal::texto(tanque, "Material");
      bicos << b;
    }
  } catch (const ErroBanco& e) {
    ApoioDiaFiscal::erro(QStringLiteral(", ") + e.Mensagem);
    return;
  }
  FormProceda->MemoApoio = LinhasEncerrantes(bicos);
  ImprimirMemoGerencial();
}

void TGrImpFiscal::ImprimirMesasAbertas() {
  if (!FormProceda) return;
  QList<TMesaAberta> mesas;
  try {
    TConsulta q = ApoioDiaFiscal::abrirRede(
        QStringLiteral("select * from mesas where numerovenda<>'' and numerovenda is not null order by mesa"));
    for (; !q.Eof(); q.Next()) {
      TMesaAberta m{ApoioDiaFiscal::texto(q, "mesa"), ApoioDiaFiscal::texto(q, "abertura"), QString()};
      TConsulta venda = ApoioDiaFiscal::abrirRede(QStringLiteral("select total from venda where numero=:numero limit 1"),
                                                  {{QStringLiteral("numero"), ApoioDiaFiscal::texto(q, "numerovenda")}});
      if (!venda.Eof()) m.Valor = ApoioDiaFiscal::texto(venda, "total");
      mesas << m;
    }
  } catch (const ErroBanco& e) {
    ApoioDiaFiscal::erro(QStringLiteral(", ") + e.Mensagem);
    return;
  }
  FormProceda->MemoApoio = LinhasMesasAbertas(mesas);
  ImprimirMemoGerencial();
}

void TGrImpFiscal::ImprimirDavsEmitidos() {
  if (!FormProceda) return;
  ApoioDiaFiscal::aviso(QStringLiteral("Verificando DAV´S Emitidos, Aguarde ...."));
  // The printer's last movement date; the working date when it gives none
  // (or one before 2010).
  QDate dia = DataUltimoMovimento();
  if (!dia.isValid() || dia < QDate(2010, 1, 1)) dia = ApoioDiaFiscal::hoje();
  QList<TDavEmitido> davs;
  try {
    TConsulta q = ApoioDiaFiscal::abrirRede(
        QStringLiteral("select cupomfiscal,numeropaf,data,tipo,total from os where numeropaf<>'' and data=:data "
                       "order by numero asc"),
        {{QStringLiteral("data"), dia}});
    for (; !q.Eof(); q.Next())
      davs << TDavEmitido{ApoioDiaFiscal::texto(q, "numeropaf"), ApoioDiaFiscal::texto(q, "data"),
                          ApoioDiaFiscal::texto(q, "cupomfiscal"), numeroRelatorioEcf(q, "total")};
  } catch (const ErroBanco& e) {
    ApoioDiaFiscal::aviso(QString());
    ApoioDiaFiscal::erro(QStringLiteral(", ") + e.Mensagem);
    return;
  }
  FormProceda->MemoApoio = LinhasDavsEmitidos(davs);
  ImprimirMemoGerencial();
  if (davs.isEmpty())
    MostrarMensagem(QStringLiteral("Não Existe Movimento neste Periodo, para os Dav´s Emitidos !!!"),
                    QStringLiteral("Error"), QStringLiteral("OK"));
  ApoioDiaFiscal::aviso(QString());
}
