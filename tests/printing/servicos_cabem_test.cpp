// The product and service invoices printed with the longest values their fields hold
// (every column of the invoice row and of 100 service lines at its declared
// length, amounts in the millions, 20-character bill numbers) at the
// layouts' default places, and the service-visit note with a customer of 60
// characters and its number at its 20 characters; read back from the PDF:
// nothing cut, overlapping or crossing a rule. Pre-printed stationery keeps
// its places: an amount narrower boxes cannot hold at the smallest size is
// narrowed across; what still cannot print in its place (a value too wide
// even so, fields whose places overlap) is told to the user before printing,
// and only such a value may run over its box or another's.
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "printing/impressao_teste.h"
#include "printing/telas/nota_fiscal.h"
#include "printing/telas/nota_servico.h"
#include "printing/telas/servico_fatura.h"
#include "printing/vr_nota_servico.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;

class ServicosCabem : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocConfigNS, &TGenericoDb::CriaLocConfigNSF,
                      &TGenericoDb::CriaLocImpNFS, &TGenericoDb::CriaLocImpNF, &TGenericoDb::CriaLocTstNF,
                      &TGenericoDb::CriaTmpDetalhe, &TGenericoDb::CriaTmpServico, &TGenericoDb::CriaTmpMarca})
      (db.*cria)(Proceda.get());
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroNota.Text = QStringLiteral("99999999");
    // The bill and duplicate numbers at their 20 characters.
    QMap<QString, QString> numeros;
    for (int i = 1; i <= 4; ++i) {
      numeros.insert(QStringLiteral("fatura%1").arg(i), QLatin1Char('\'') + Numero() + QLatin1Char('\''));
      numeros.insert(QStringLiteral("duplicata%1").arg(i), QLatin1Char('\'') + Numero() + QLatin1Char('\''));
    }
    InserirLinhasLongas(Proceda->VarnelLocal, QStringLiteral("impnfs"), numeros);
    InserirLinhasLongas(Proceda->VarnelLocal, QStringLiteral("impnf"), numeros);
  }
  static QString Numero() { return kDocumento.left(20); }
  // The faults but those of the values the form told (the told entries go
  // to `avisados`): a fault is the form's told one when every text it names
  // is in one told entry (a value and the field it prints over).
  static QStringList SemOsAvisados(const QStringList& falhas, QStringList& avisados) {
    const QString prefixo = QStringLiteral("não coube: ");
    for (const QString& f : falhas)
      if (f.startsWith(prefixo)) avisados << f.mid(prefixo.size());
    static const QRegularExpression citado(QStringLiteral("\"([^\"]*)\""));
    QStringList r;
    for (const QString& f : falhas) {
      if (f.startsWith(prefixo)) continue;
      QStringList textos;
      for (auto it = citado.globalMatch(f); it.hasNext();) textos << it.next().captured(1);
      const bool doAvisado = std::any_of(avisados.begin(), avisados.end(), [&textos](const QString& a) {
        return std::all_of(textos.begin(), textos.end(), [&a](const QString& t) { return a.contains(t); });
      });
      if (!doAvisado) r << f;
    }
    return r;
  }
  // What a told entry says without the values: "field" or "field (sobre field)".
  static QString SemValores(const QString& avisado) {
    static const QRegularExpression valor(QStringLiteral(": [^()]*"));
    return QString(avisado).remove(valor);
  }
  // The lines the forms take (the products-and-services invoice consumes them).
  void Linhas() {
    Proceda->Tmp.Executar(QStringLiteral("delete from detalhe"));
    Proceda->Tmp.Executar(QStringLiteral("delete from servico"));
    // One of each at the longest price (a line's total is its amount), rates
    // as percentages.
    QMap<QString, QString> taxas{{QStringLiteral("qtde"), QStringLiteral("1")},
                                 {QStringLiteral("acrescimo"), QStringLiteral("0")}};
    for (const char* t : {"icms", "ipi", "desconto", "reducaobase", "mva"})
      taxas.insert(QLatin1String(t), QStringLiteral("99.99"));
    InserirLinhasLongas(Proceda->Tmp, QStringLiteral("detalhe"), taxas, 100);
    InserirLinhasLongas(Proceda->Tmp, QStringLiteral("servico"), {{QStringLiteral("qtde"), QStringLiteral("1")}}, 100);
  }
};

TEST_F(ServicosCabem, NotasDeServicoComOsValoresMaisLongos) {
  const struct {
    const char* nome;
    std::function<TRelatorio*()> montar;
    QStringList inteiros;
    // Pre-printed: the fields told as not fitting their boxes or printing
    // over another field ("field(sobre field)").
    QStringList avisados;
  } casos[] = {
      {"nota-servico-visita",
       [] {
         auto* n = new TVrNotaServico;
         n->EmpresaVenda = n->QrFantasia = n->QrEndereco = kNome;
         n->QrCriador = n->QrResponsavel = n->QrContato = Texto(20);
         n->QrNumero = Numero();
         n->QrDataVisita = kData + QStringLiteral(" 23:59");
         n->QrTelefone = QStringLiteral("(99) 99999-9999 / (99) 99999-9999");
         n->QrProblema = Texto(200);
         n->QrSolucao = Texto(2000);
         n->QrValor = kValor;
         n->Data = kData + QStringLiteral(" 23:59:59");
         return n;
       },
       {kValor, Numero()},
       {}},
      {"nota-fiscal-servico",
       [this] {
         Linhas();
         auto* n = new TQrNotaServico;
         n->QrNumeroNota = n->QrNumeroNota2 = QStringLiteral("99999999");
         n->QrVendedor = Texto(20);
         EXPECT_TRUE(n->Monta());
         return n;
       },
       {kValor, QStringLiteral("99999999"), Numero()},
       // The default layout keeps the retained taxes' rows clear of the
       // duplicates' rows: nothing prints over anything.
       {}},
      {"nota-servico-fatura",
       [this] {
         Linhas();
         auto* n = new TQrServicoFatura;
         n->QrNumeroNota = n->QrNotaRodape = QStringLiteral("99999999");
         EXPECT_TRUE(n->Monta());
         return n;
       },
       {kValor, QStringLiteral("99999999"), Numero()},
       {}},
      {"nota-fiscal",
       [this] {
         Linhas();
         auto* n = new TQrNotaFiscal;
         n->QrDtSE = kData;
         n->QrHrSE = QStringLiteral("23:59");
         n->QrAliqIss = QStringLiteral("99,99");
         n->QrBaseIss = n->QrIss = n->QrTotalServico = kValor;
         EXPECT_TRUE(n->Monta() != nullptr);
         return n;
       },
       {kValor, QStringLiteral("99999999"), Numero()},
       {}},
      {"nota-produtos-servicos",
       [this] {
         Linhas();
         auto* n = new TQrNotaFiscalServico;
         n->QrAliqIss = QStringLiteral("99,99");
         n->QrDtSE = kData;
         n->QrHrSE = QStringLiteral("23:59");
         EXPECT_TRUE(n->Monta());
         return n;
       },
       {kValor, QStringLiteral("99999999"), Numero()},
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TRelatorio> form(c.montar());
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    // The masks of the totals on all but the last page may be cut.
    QStringList avisados;
    const QStringList falhas = SemOsAvisados(
        TConferenciaImpressa::Imprimir(*form, ImpressoraDesenho(), pdf, c.inteiros, {kNome, QString(20, 'X')}),
        avisados);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
    QStringList campos;
    for (const QString& a : avisados) campos << SemValores(a);
    campos.removeDuplicates();
    EXPECT_EQ(campos, c.avisados);
  }
}

}  // namespace
