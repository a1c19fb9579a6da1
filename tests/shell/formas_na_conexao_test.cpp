// The payment forms are read where the terminal's configuration puts them:
// the workstation's own database in the PAF edition with a fiscal printer,
// the network one otherwise. Here the workstation's database is apart from
// the network one and the table of forms is only on the one the
// configuration names, so a reader that asks the other database finds no
// table ("Table '...formapag' doesn't exist") or not the shop's form.
#include "support/teste.h"

#include <QComboBox>
#include <QLineEdit>

#include "configuracao_teste.h"
#include "finance/cpr_arquivos.h"
#include "payment/dados/lancamento_dados.h"
#include "printing/dados/nota_fiscal_venda_dados.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "verticals/dados/farmacia_dados.h"

namespace {

struct TerminalDasFormas {
  const char* Nome;
  bool FormasLocais;  // the PAF edition with a fiscal printer
};

class FormasNaConexao : public ConfiguracaoGeral, public ::testing::WithParamInterface<TerminalDasFormas> {
protected:
  void SetUp() override {
    ConfiguracaoGeral::SetUp();
    // The workstation's database apart from the network one, with its
    // configuration row.
    BancoLocalAParte();
    Db->CriaLocConfigGrL();
    Db->CriaConta();
    Db->CriaRecPag();
    const bool locais = GetParam().FormasLocais;
    if (locais) {
      Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
      ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
    }
    ConexaoFormaPagamento = locais ? &Proceda->VarnelLocal : &Proceda->VarnelRede;
    // The table of forms on that database alone, with the shop's own form.
    QObject local;
    Db->CriaLocFormaPag(locais ? &local : nullptr);
    Sql(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias,maxdias,clienteconta,"
                       "codigoformapagamento,qtdediv) values ('PIX DA LOJA',4,0,30,10,'BANCO DA LOJA','07',3)"),
        locais ? BancoLocal() : Nome());
  }
  void TearDown() override {
    ImpressoraFiscal.clear();
    ConexaoFormaPagamento = nullptr;
    ConfiguracaoGeral::TearDown();
  }
  // Where the table of forms is, as the server lists it.
  QString BancosComFormas() {
    return Valor(QStringLiteral("select group_concat(table_schema order by table_schema) from "
                                "information_schema.tables where table_name='formapag' and table_schema in ('%1','%2')")
                     .arg(Nome(), BancoLocal()));
  }
};

// Each reader of the data rooms and the hub finds the shop's form on the
// database the configuration names, with nothing logged.
TEST_P(FormasNaConexao, CadaLeitorAchaAFormaOndeAConfiguracaoAPoe) {
  ASSERT_EQ(BancosComFormas(), GetParam().FormasLocais ? BancoLocal() : Nome());
  TFormProceda& p = *Proceda;
  ASSERT_EQ(&p.ConexaoFormas(), GetParam().FormasLocais ? &p.VarnelLocal : &p.VarnelRede);
  QStringList eventos;
  p.AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    eventos << operacao + QStringLiteral(": ") + detalhe;
  };
  TCprArquivos financeiro;
  const struct {
    const char* leitor;
    std::function<QString()> ler;
    const char* esperado;
  } leitores[] = {
      // A card title's gross value from its net one and the form's fee.
      {"valor bruto do título", [&] { return QString::number(p.TaxaAdministracao("PIX DA LOJA", "", 96, "")); }, "100"},
      // The ledger's save checks the form and takes its fee.
      {"forma do título no financeiro",
       [&] {
         return QStringLiteral("%1/%2").arg(financeiro.formaCadastrada("PIX DA LOJA")).arg(financeiro.formaCadastrada("NENHUMA"));
       },
       "1/0"},
      {"taxa da forma no financeiro",
       [&] {
         return financeiro.Formas()
             .Valor(QStringLiteral("select administracao from formapag where descricao=:f"),
                    {{QStringLiteral("f"), QStringLiteral("PIX DA LOJA")}})
             .value_or(QStringLiteral("nenhuma"));
       },
       "4"},
      // The sale's payment: the card network's fee and days.
      {"rede do cartão no pagamento",
       [&] {
         const auto r = TLancamentoDados(p.VarnelRede, p.ConexaoFormas()).Rede(QStringLiteral("pix da loja"));
         return r ? QStringLiteral("%1/%2").arg(r->Administracao).arg(r->Dias) : QStringLiteral("nenhuma");
       },
       "4/30"},
      // The invoice's first instalment, grossed up by its form's fee.
      {"parcela da nota",
       [&] {
         Sql(QStringLiteral("insert into recpag (documento,cliente,empresa,valorprevisto,formapagamento) values "
                            "('PV-1-F1','JOAO','',96,'PIX DA LOJA')"),
             Nome());
         TDocumentoNota nota;
         nota.Numero = QStringLiteral("PV-1");
         nota.Cliente = QStringLiteral("JOAO");
         const auto parcelas = LerParcelasNota(p.VarnelRede, p.ConexaoFormas(), nota);
         return parcelas[0].Preenchida ? QString::number(parcelas[0].Valor) : QStringLiteral("nenhuma");
       },
       "100"},
      // The pharmacy programme's code of the form.
      {"código da forma na farmácia",
       [&] {
         return TFarmaciaDados(p.VarnelRede, p.VarnelLocal, p.ConexaoFormas()).CodigoFormaPagamento("PIX DA LOJA");
       },
       "07"},
  };
  for (const auto& l : leitores) {
    SCOPED_TRACE(l.leitor);
    QString lido;
    try {
      lido = l.ler();
    } catch (const ErroBanco& e) {
      lido = e.Mensagem;
    }
    EXPECT_EQ(lido, QString::fromUtf8(l.esperado));
  }
  EXPECT_TRUE(eventos.isEmpty()) << eventos.join(QLatin1Char('\n')).toStdString();
  p.AoRegistrarEvento = nullptr;
}

// The configuration window lists the forms of the register's and the
// conversion's defaults from there, and the hall's form typed in is found.
TEST_P(FormasNaConexao, ConfiguracaoListaEConfereAsFormasDeLa) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Micro Local"));
  for (const char* nome : {"Dbcaixaforma2", "Dbpagamentoforma"}) {
    auto* c = j.findChild<QComboBox*>(QString::fromLatin1(nome));
    ASSERT_NE(c, nullptr) << nome;
    EXPECT_GE(c->findText(QStringLiteral("PIX DA LOJA")), 0) << nome;
  }
  j.treeChange(QStringLiteral("Melvora"));
  auto* assinada = j.findChild<QLineEdit*>(QStringLiteral("Dbformapagamentoassinatura"));
  ASSERT_NE(assinada, nullptr);
  assinada->setText(QStringLiteral("PIX DA LOJA"));
  EXPECT_TRUE(j.SaidaDbEdit(assinada));
  assinada->setText(QStringLiteral("NENHUMA"));
  EXPECT_FALSE(j.SaidaDbEdit(assinada));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Conteúdo Inexistente [NENHUMA]"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Terminais, FormasNaConexao,
                         ::testing::Values(TerminalDasFormas{"EstacaoDeServidorCentral", false},
                                           TerminalDasFormas{"PafComImpressoraFiscal", true}),
                         [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
