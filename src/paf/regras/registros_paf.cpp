#include "paf/regras/registros_paf.h"

#include <QMap>
#include <QStringBuilder>
#include <cmath>

#include "shared/regras/calculo_expressao.h"
#include "shared/rotinas_texto.h"

namespace {

// The CNPJ of the issuer as the "S" fields write it: digits, blank-filled.
QString cnpjSPaf(const TEmitentePaf& e) { return CampoTextoPaf(RotinasTexto::SoNumeros(e.Cnpj), 14); }

QString valorMascaraPaf(double valor) { return FormatarComMascara(valor, QStringLiteral("#,##0.00")); }

// Right-aligned in `largura`, blank-filled on the left, cut to the width.
QString direitaPaf(const QString& texto, int largura) { return texto.rightJustified(largura, QLatin1Char(' '), true); }

double centavosPaf(double valor) { return std::round(valor * 100.0) / 100.0; }

}  // namespace

// ---------------------------------------------------------------------------
// Product table and stock

QString SituacaoTributariaPaf(const TProdutoPaf& p) {
  if (p.CobrarIcmsSubstituicao == QLatin1String("T")) return QStringLiteral("F");
  if (p.CobrarIcms == QLatin1String("T")) return QStringLiteral("T");
  return QStringLiteral("I");
}

QString RegistroP2(const TEmitentePaf& e, const TProdutoPaf& p) {
  const QString situacao = SituacaoTributariaPaf(p);
  // The fields' names made once and the record joined in one allocation
  // (%): a file writes one record per product.
  static const QString r = QStringLiteral("P2");
  static const TCampoFixo aliquota{r, QStringLiteral("Alíquota")}, preco{r, QStringLiteral("Valor Unitário")};
  return r % cnpjSPaf(e) % CampoTextoPaf(p.Codigo, 14) % CampoTextoPaf(p.Descricao, 50) %
         CampoTextoPaf(p.Unidade, 6, PreenchimentoPaf(p.Alterado)) % CampoTextoPaf(p.IndicArredondamento.left(1), 1) %
         CampoTextoPaf(p.IndicProducao.left(1), 1) % situacao %
         (situacao == QLatin1String("T") ? CampoValorPaf(aliquota, p.Aliquota, 4) : QStringLiteral("0000")) %
         CampoValorPaf(preco, p.Preco, 12);
}

QString RegistroE1(const TEmitentePaf& e, bool tabelaAlterada, const TEcfArquivoPaf& ecf, bool produtoAlterado,
                   const QDateTime& posicao) {
  return CabecalhoPaf(QLatin1Char('E'), e, tabelaAlterada) + CampoTextoPaf(ecf.Serie.trimmed(), 20) +
         CampoTextoPaf(ecf.MfAdicional, 1) + CampoTextoPaf(ecf.Tipo, 7) + CampoTextoPaf(ecf.Marca, 20) +
         CampoTextoPaf(ecf.Modelo.left(19).trimmed(), 20, PreenchimentoPaf(produtoAlterado)) +
         FormatarDataPaf(posicao) + FormatarHoraPaf(posicao);
}

QString RegistroE2(const TEmitentePaf& e, const TProdutoPaf& p) {
  static const TCampoFixo quantidade{QStringLiteral("E2"), QStringLiteral("Quantidade em Estoque")};
  return QStringLiteral("E2") % cnpjSPaf(e) % CampoTextoPaf(p.Codigo, 14) % CampoTextoPaf(p.Descricao, 50) %
         CampoTextoPaf(p.Unidade, 6, PreenchimentoPaf(p.Alterado)) %
         (p.Saldo < 0 ? QLatin1Char('-') : QLatin1Char('+')) %
         CampoValorPaf(quantidade, std::fabs(p.Saldo), 9);
}

QDateTime PosicaoEstoquePaf(const QDateTime& ultimoCupom, const QDateTime& ultimaOs, const QDateTime& agora) {
  if (!ultimoCupom.isValid() && !ultimaOs.isValid()) return agora;
  if (!ultimaOs.isValid()) return ultimoCupom;
  if (!ultimoCupom.isValid()) return ultimaOs;
  return std::max(ultimoCupom, ultimaOs);
}

// ---------------------------------------------------------------------------
// Technical index table

QStringList LinhasIndiceTecnicoPaf(const QList<TComposicaoPaf>& linhas) {
  QStringList r{QStringLiteral(" "), QStringLiteral("      Tab. Indice Técnico de Produção         "),
                QStringLiteral(" "), QStringLiteral(" ")};
  const auto brancos = [](qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); };
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const TComposicaoPaf& c = linhas[i];
    if (i == 0 || c.Produto != linhas[i - 1].Produto) r << QStringLiteral(" Produto(") + c.Produto.left(36) + QLatin1Char(')');
    const QString unidade = c.Unidade.left(3);
    r << QStringLiteral("   ") + c.Materia.left(15).leftJustified(15) + brancos(6 - c.Quantidade.left(3).size()) +
             c.Quantidade.left(6) + brancos(6 - c.Quantidade.left(15).size()) + brancos(3 - unidade.size()) + unidade;
    if (i + 1 == linhas.size() || linhas[i + 1].Produto != c.Produto) r << QStringLiteral(" ");
  }
  r << QStringLiteral(" ") << QStringLiteral(" ");
  return r;
}

// ---------------------------------------------------------------------------
// Record filter

bool TipoCotepeFiltrado(const QString& tipo) {
  return tipo == QLatin1String("LMFC") || tipo == QLatin1String("Arq.MFD");
}

bool LinhaCotepeMantida(const QString& tipo, const QString& linha) {
  const QString registro = linha.left(3);
  if (registro.size() != 3 || registro[0] != QLatin1Char('E')) return false;
  bool numero = false;
  const int n = registro.mid(1).toInt(&numero);
  if (!numero) return false;
  if (tipo == QLatin1String("LMFC")) return n >= 1 && n <= 13;
  if (tipo == QLatin1String("Arq.MFD")) return n == 1 || n == 2 || (n >= 14 && n <= 24);
  return true;
}

// ---------------------------------------------------------------------------
// DAVs issued

QString NumeroDavPaf(const QString& numero) { return FormatarNumeroPaf(numero.trimmed().mid(3, 10), 13); }

QString RegistroD1(const TEmitentePaf& e) {
  TEmitentePaf maiusculo = e;
  maiusculo.RazaoSocial = RotinasTexto::TextoMaiusculo(e.RazaoSocial);
  return CabecalhoPaf(QLatin1Char('D'), maiusculo, false);
}

QString RegistroD2(const TEmitentePaf& e, const TEcfArquivoPaf& ecf, const TDavPaf& d) {
  const bool impresso = !d.CupomFiscal.trimmed().isEmpty() || !d.Coo.trimmed().isEmpty();
  const QChar marca = PreenchimentoPaf(d.Alterado);
  const bool os = !d.NumeroPaf.trimmed().isEmpty();
  const QString r = QStringLiteral("D2");
  return r + CampoDigitosPaf({r, "CNPJ"}, e.Cnpj, 14) + CampoTextoPaf(impresso ? ecf.Serie : QString(), 20) +
         CampoTextoPaf(impresso ? ecf.MfAdicional : QString(), 1) + CampoTextoPaf(impresso ? ecf.Tipo : QString(), 7) +
         CampoTextoPaf(impresso ? ecf.Marca : QString(), 20) +
         CampoTextoPaf(impresso ? ecf.Modelo : QString(), 20, marca) +
         (impresso ? CampoDigitosPaf({r, "COO"}, d.Coo, 6) : QString(6, QLatin1Char('0'))) +
         NumeroDavPaf(os ? d.NumeroPaf : d.Numero) + FormatarDataPaf(d.Data) +
         CampoTextoPaf(os ? QStringLiteral("OS") : QStringLiteral("ORCAMENTO"), 30) +
         CampoValorPaf({r, "Valor Total do DAV"}, d.Total, 8) +
         CampoDigitosPaf({r, "COO do Cupom Fiscal"}, d.CupomFiscal, 6) +
         (impresso ? CampoDigitosPaf({r, "Número Sequencial do ECF"}, d.NumeroUsuario, 3) : QString(3, QLatin1Char('0'))) +
         CampoTextoPaf(d.Cliente, 40) + CampoDigitosPaf({r, "CPF/CNPJ do Adquirente"}, d.DocumentoCliente, 14);
}

QString SituacaoTributariaDavPaf(const QString& tipoProduto, const QString& codigoFiscal, double icms) {
  if (tipoProduto.trimmed().toUpper() == QStringLiteral("SERVIÇO")) return QStringLiteral("S");
  const QString c = codigoFiscal.toUpper();
  for (const char* s : {"I", "N", "F"})
    if (c.contains(QLatin1String(s))) return QLatin1String(s);
  return icms > 0 ? QStringLiteral("T") : QStringLiteral("I");
}

QString RegistroD3(const TItemDavPaf& i, int decimais) {
  const QString r = QStringLiteral("D3");
  return r + NumeroDavPaf(i.NumeroDav) + FormatarDataPaf(i.Data) +
         CampoFixoInteiro(i.Item, 3, {r, "Número do Item"}) + CampoTextoPaf(i.Codigo, 14) +
         CampoTextoPaf(i.Descricao, 100, PreenchimentoPaf(i.Alterado)) +
         CampoValorPaf({r, "Quantidade"}, i.Quantidade, 7, decimais) + CampoTextoPaf(i.Unidade, 3) +
         CampoValorPaf({r, "Valor Unitário"}, i.Unitario, 8) + CampoValorPaf({r, "Desconto"}, i.Desconto, 8) +
         CampoValorPaf({r, "Acréscimo"}, i.Acrescimo, 8) + CampoValorPaf({r, "Valor Total Líquido"}, i.Total, 14) +
         CampoTextoPaf(i.Situacao, 1) + CampoValorPaf({r, "Alíquota"}, i.Icms, 4) +
         (i.Cancelado ? QLatin1Char('S') : QLatin1Char('N')) +
         QString::number(decimais).right(1) + QString::number(decimais).right(1);
}

QString RegistroD9(const TEmitentePaf& e, int davs, int itens) {
  return RodapePaf(QLatin1Char('D'), e, davs) +
         CampoFixoInteiro(itens, 6, {"D9", "Total de registros D3"});
}

QStringList LinhasDavEmitidosPaf(const QList<TDavRelatorioPaf>& orcamentos, const QList<TDavRelatorioPaf>& os) {
  QStringList r;
  if (!orcamentos.isEmpty())
    r << QString(46, QLatin1Char(' ')) << QStringLiteral("                 DAV EMITIDOS                 ")
      << QString(46, QLatin1Char(' '));
  const auto data = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  for (const TDavRelatorioPaf& d : orcamentos)
    r << d.Numero.left(13) + QLatin1Char(' ') + data(d.Data) + QStringLiteral(" ORCAMENTO ") +
             valorMascaraPaf(d.Total) + QLatin1Char(' ') + d.CupomFiscal + QLatin1Char(' ') + d.Coo + QLatin1Char(' ');
  for (const TDavRelatorioPaf& d : os)
    r << d.Numero + QLatin1Char(' ') + data(d.Data) + QStringLiteral(" OS        ") + valorMascaraPaf(d.Total) +
             QLatin1Char(' ') + d.CupomFiscal + QLatin1Char(' ');
  return r;
}

// ---------------------------------------------------------------------------
// Means of payment

QStringList LinhasMeiosPagamentoPaf(const QList<TPagamentoPaf>& somas) {
  QStringList r;
  QMap<QString, double> porForma;
  double total = 0;
  for (qsizetype i = 0; i < somas.size();) {
    const QDate dia = somas[i].Dia;
    const QString data = dia.toString(QStringLiteral("dd/MM/yyyy"));
    double doDia = 0;
    for (; i < somas.size() && somas[i].Dia == dia; ++i) {
      const TPagamentoPaf& p = somas[i];
      const QString tipo = p.Cupom ? QStringLiteral("Cupom Fiscal") : QStringLiteral("Comprovante Não Fiscal");
      r << data + QStringLiteral(" - ") + CampoTextoPaf(p.Forma, 12) + QLatin1Char(' ') + CampoTextoPaf(tipo, 10) +
               QLatin1Char(' ') + direitaPaf(valorMascaraPaf(centavosPaf(p.Valor)), 10);
      doDia += p.Valor;
      porForma[p.Forma] += p.Valor;
    }
    total += doDia;
    r << QStringLiteral(" SOMA DO DIA ") + data + QStringLiteral(" = R$ ") +
             direitaPaf(valorMascaraPaf(centavosPaf(doDia)), 10)
      << QString();
  }
  r << QStringLiteral("TOTAL DO PERÍODO SOLICITADO:");
  for (auto f = porForma.cbegin(); f != porForma.cend(); ++f)
    r << CampoTextoPaf(f.key(), 20) + QStringLiteral("  ") + direitaPaf(valorMascaraPaf(centavosPaf(f.value())), 10);
  r << QStringLiteral(" SOMA TOTAL = ") + direitaPaf(valorMascaraPaf(centavosPaf(total)), 10) << QStringLiteral(" ");
  return r;
}

// ---------------------------------------------------------------------------
// Pump meters

QStringList LinhasEncerrantesPaf(const QList<TBicoPaf>& bicos) {
  QStringList r;
  if (!bicos.isEmpty()) r << QStringLiteral(" ") << QStringLiteral("            CONTROLE DE ENCERRANTES           ") << QStringLiteral(" ");
  for (const TBicoPaf& b : bicos)
    r << QStringLiteral("Tanque=") + b.Tanque + QStringLiteral(" Bomba=") + b.BombaMecanica + QStringLiteral(" Bico=") +
             b.Nome + QLatin1Char(' ') + b.Combustivel + QStringLiteral("  EI=") + FormatarNumeroPaf(b.EncerranteInicial, 8) +
             QStringLiteral(" EF=") + FormatarNumeroPaf(b.EncerranteFinal, 8) + QStringLiteral(" Vol=") + b.MarcaLitros +
             QStringLiteral("litros");
  r << QStringLiteral(" ") << QStringLiteral("**********************************************") << QStringLiteral(" ");
  return r;
}

QString RegistroC2(const TEmitentePaf& e, const TAbastecimentoPaf& a) {
  const QString data = FormatarDataPaf(a.Data), hora = FormatarHoraPaf(a.Hora);
  // The fields' names made once and the record joined in one allocation
  // (%): a file writes one record per fuelling.
  static const QString r = QStringLiteral("C2");
  static const TCampoFixo cnpj{r, QStringLiteral("CNPJ")}, inicial{r, QStringLiteral("Encerrante Inicial")},
      final{r, QStringLiteral("Encerrante Final")}, coo{r, QStringLiteral("COO")},
      nota{r, QStringLiteral("Número da Nota Fiscal")}, volume{r, QStringLiteral("Volume")};
  return r % CampoDigitosPaf(cnpj, e.Cnpj, 14) % CampoTextoPaf(a.SerieBomba, 15) % CampoTextoPaf(a.Tanque, 3) %
         CampoTextoPaf(a.BombaMecanica, 3) % CampoTextoPaf(a.Bico, 3) %
         CampoTextoPaf(a.Combustivel.trimmed(), 20, PreenchimentoPaf(a.Alterado)) % data % hora %
         CampoValorPaf(inicial, a.InicioLitros, 15) % CampoValorPaf(final, a.FimLitros, 15) %
         CampoTextoPaf(a.Status, 10) % CampoTextoPaf(a.SerieEcf, 20) % data % hora %
         CampoDigitosPaf(coo, a.Cupom, 6) % CampoDigitosPaf(nota, a.NotaFiscal, 6) % CampoValorPaf(volume, a.Volume, 10, 3);
}

// ---------------------------------------------------------------------------
// Pump maintenance

QString RegistroB2(const TEmitentePaf& e, const TIntervencaoPaf& i) {
  const QString r = QStringLiteral("B2");
  return r + cnpjSPaf(e) + CampoDigitosPaf({r, "Número da Bomba"}, i.Bomba, 3) +
         CampoDigitosPaf({r, "Número do Bico"}, i.Bico, 3) + FormatarDataPaf(i.Data) + FormatarHoraPaf(i.Data) +
         CampoTextoPaf(i.Motivo, 50) + CampoDigitosPaf({r, "CNPJ da Interventora"}, i.CnpjInterventor, 14) +
         CampoDigitosPaf({r, "CPF do Técnico"}, i.CpfTecnico, 11) + CampoTextoPaf(i.LacreRemovido, 15) +
         CampoTextoPaf(i.LacreNovo, 15) + CampoDigitosPaf({r, "Encerrante Antes"}, i.EncerranteAntes, 15) +
         CampoDigitosPaf({r, "Encerrante Depois"}, i.EncerranteDepois, 15);
}
