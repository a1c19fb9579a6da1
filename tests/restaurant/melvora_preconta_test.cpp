// The pre-bill on the private server: the 48-column text on the screen, the
// exit stamp and the minutes, the raw layouts in the printer's file (the
// Genérica read back by the independent reader), the thermal one drawn, the
// terminal pre-bill through the data module's slot; the dialog's discount,
// revert and checks; the writes that check the table's state.
#include "preconta_teste.h"

#include <QCheckBox>
#include <QLineEdit>

#include "restaurant/dados/preconta_dados.h"
#include "restaurant/modulo_restaurant.h"
#include "shared/escrita_rede.h"
#include "support/preconta_generica.h"

namespace {

class PreConta : public TestePreConta {};

TEST_F(PreConta, TextoNaTelaComServicoEPessoas) {
  ASSERT_TRUE(Pedir("005", "R1"));
  ASSERT_TRUE(Pedir("005", "R1"));
  Servico("005");
  ASSERT_TRUE(Imprimir("005", "S", QString(), "2", QString(), [](TMelvoraPreconta& f) {
    f.MensagemServicoOpcional = true;
  })) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Titulo, "Pré-conta Mesa = 005");
  const QStringList t = Texto();
  EXPECT_TRUE(t.contains("2    REFRIGERANTE             5,00         10,00")) << t.join('\n').toStdString();
  EXPECT_TRUE(t.contains(" Sub Total                          :      10,00"));
  EXPECT_TRUE(t.contains(" Servicos 10 % Opcional             :       1,00"));
  EXPECT_TRUE(t.contains(" Total da Conta                     :      11,00"));
  EXPECT_TRUE(t.contains("Qtde Pessoas:2  Valor por Pessoa: 5,50"));
  EXPECT_EQ(Situacao("005"), "C");
  EXPECT_EQ(N("select frete from venda where numero='" + Numero("005") + "'"), 2);
  EXPECT_EQ(N("select total from venda where numero='" + Numero("005") + "'"), 11);

  // Neither service nor discount: no sub-total.
  ASSERT_TRUE(Pedir("006", "R1"));
  ASSERT_TRUE(Imprimir("006", "S", QString()));
  EXPECT_FALSE(Texto().join('\n').contains("Sub Total"));

  // The fiscal edition shows a removed item, outside the sub-total.
  Proceda->VersaoEspecial.Text = "PAF";
  ASSERT_TRUE(Pedir("007", "R1"));
  ASSERT_TRUE(Pedir("007", "PRATO"));
  Rede("update vendadet set tipo='R' where codigo='R1' and numero='" + Numero("007") + "'");
  Melvora->SomaTotal(Numero("007"), QString(), "5");
  ASSERT_TRUE(Imprimir("007", "S", QString()));
  EXPECT_TRUE(Texto().contains("1    REFRIGERANTE         ( Cancelado )")) << Texto().join('\n').toStdString();
  EXPECT_TRUE(Texto().contains(" Sub Total                          :     100,00"));
  EXPECT_TRUE(Texto().contains(" Total da Conta                     :      95,00"));

  // A table without a sale prints nothing.
  EXPECT_FALSE(Imprimir("020", "S", QString()));
}

TEST_F(PreConta, CarimboDeSaidaEPermanencia) {
  Melvora->Relogio = [] { return QDateTime(QDate(2025, 3, 12), QTime(19, 0)); };
  ASSERT_TRUE(Pedir("008", "R1"));
  const QString venda = " from venda where numero='" + Numero("008") + "'";
  EXPECT_EQ(V("select observacao" + venda), "Entrada:[12/03/2025 19:00:00]");
  const auto permanencia = [](TMelvoraPreconta& f) { f.ImprimePermanencia = true; };
  Agora = QDateTime(QDate(2025, 3, 12), QTime(20, 35));
  ASSERT_TRUE(Imprimir("008", "S", QString(), QString(), QString(), permanencia));
  EXPECT_EQ(V("select observacao" + venda), "Entrada:[12/03/2025 19:00:00]Saida:[12/03/2025 20:35:00]");
  EXPECT_EQ(N("select icmsfrete" + venda), 95);
  EXPECT_TRUE(Texto().contains("Permanencia: 01:35 hr"));
  EXPECT_TRUE(Texto().contains("Data    :12/03/2025  Hora : 20:35"));
  Agora = QDateTime(QDate(2025, 3, 12), QTime(20, 50));
  ASSERT_TRUE(Imprimir("008", "S", QString(), QString(), QString(), permanencia));
  EXPECT_EQ(V("select observacao" + venda), "Entrada:[12/03/2025 19:00:00]Saida:[12/03/2025 20:50:00]");
  EXPECT_EQ(N("select icmsfrete" + venda), 110);
}

TEST_F(PreConta, LayoutsCrusNoArquivoDaImpressora) {
  ASSERT_TRUE(Pedir("005", "R1", "2"));
  Rede("update configmelvora set melvoraqtdelinhastopo=0,melvoraqtdelinhasrodape=2");
  ImpressoraPadraoPreConta = "PRECONTA";
  const auto configurada = [](TMelvoraPreconta& f) { f.LerConfiguracao(); };
  ASSERT_TRUE(Imprimir("005", QString(), QStringLiteral("Genérica"), QString(), QString(), configurada));
  const QByteArray generica = Arquivo("preconta.prn");
  EXPECT_TRUE(
      generica.startsWith(" \n\r\n\r\x0f"
                          "Cantina da Serra Grande>\n\r"))
      << generica.left(40).toStdString();
  EXPECT_TRUE(
      generica.contains("\n\r\x0e"
                        "Mesa:005\x14        Garcom:JOAO\n\r"));
  const PreContaGenericaLida l = LerPreContaGenerica(generica);
  ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
  EXPECT_EQ(l.BrancosInicio, 1);
  EXPECT_EQ(l.BrancosFim, 3);
  EXPECT_EQ(l.Empresa, "Cantina da Serra Grande>");  // cut visibly
  EXPECT_EQ(l.Operador, "ANA");
  EXPECT_EQ(l.Numero, Numero("005"));
  ASSERT_EQ(l.Itens.size(), 1);
  EXPECT_EQ(l.Itens[0].Total, "10,00");
  EXPECT_EQ(l.Total, "10,00");
  EXPECT_EQ(l.Data, "14/03/2025");
  EXPECT_EQ(Situacao("005"), "C");

  // The other layouts, each one job more in the file.
  const auto job = [&](const QString& papel, const QString& destino = QString()) {
    QFile::remove(Pasta() + "/preconta.prn");
    EXPECT_TRUE(Imprimir("005", QString(), papel, QString(), destino, configurada));
    return Arquivo("preconta.prn");
  };
  const QByteArray lx = job("lx 300");
  EXPECT_TRUE(lx.contains("\x1b\x0f\x1b\x0eNumero  :" + Numero("005").toLatin1() + "\x12\x14\n\r"));
  const QByteArray g4200 = job(QStringLiteral("4200 Genérica"));
  EXPECT_TRUE(g4200.contains("\n\r" + QByteArray(42, '-') + "\n\r"));
  EXPECT_FALSE(g4200.contains(QByteArray(43, '-')));
  EXPECT_FALSE(g4200.contains('\x14'));
  const QByteArray procomp = job("Procomp DOS");
  EXPECT_TRUE(procomp.contains("\n\r" + QByteArray(40, '-') + "\n\r"));
  EXPECT_FALSE(procomp.contains(QByteArray(41, '-')));
  const QByteArray troca = job(QStringLiteral("Genérica"), "009");
  EXPECT_TRUE(troca.contains("\x0e Mudanca de Mesa\n\r\x0e Mesa Origem:005 Destino:009\n\r"));
  EXPECT_EQ(LerPreContaGenerica(troca).Destino, "009");

  // A name of no layout: told, nothing printed.
  EXPECT_TRUE(job(QStringLiteral("genérica")).isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o modelo de Pré-Conta [genérica] não é conhecido"));

  // The thermal layout is drawn on the default printer.
  QFile::remove(Pasta() + "/laser.prn.pdf");
  EXPECT_TRUE(job("MP20MI").isEmpty());
  const QString termica = TextoPdf("laser.prn.pdf");
  EXPECT_TRUE(termica.contains("*Cantina da Serra Grande Ltda*")) << termica.toStdString();
  EXPECT_TRUE(termica.contains("Conferencia de Mesa"));
  EXPECT_TRUE(termica.contains("REFRIGERANTE"));

  // "Laser ou Deskjet": the text drawn on the default printer.
  EXPECT_TRUE(job("Laser ou Deskjet").isEmpty());
  const QString laser = TextoPdf("laser.prn.pdf");
  EXPECT_TRUE(laser.contains("Conferencia de Mesa")) << laser.toStdString();
  EXPECT_TRUE(laser.contains("Total da Conta")) << laser.toStdString();

  // A printer this station lacks: told, the default printer prints.
  ImpressoraPadraoPreConta = "XPTO";
  Roteiro.Limpar();
  EXPECT_TRUE(job(QStringLiteral("Genérica")).isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("a impressora [XPTO] não foi encontrada"));
  EXPECT_TRUE(LerPreContaGenerica(Arquivo("laser.prn")).Erro.isEmpty());
}

TEST_F(PreConta, PreContaDoTerminalPeloModuloDeDados) {
  ASSERT_TRUE(Pedir("005", "R1", "3"));
  LigarImpressoesMelvora(*Melvora);
  MelvoraDb = Melvora.get();
  ImpressoraPadraoPreConta = "PRECONTA";
  PreContaPapel = QStringLiteral("Genérica");
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("5", 2, QString(), QString()));
  EXPECT_TRUE(Melvora->ImpressoesPedidas.isEmpty());
  // The print totalled the sale in the terminal's datasets: the sale and
  // its two rows (the drink and the service).
  EXPECT_EQ(Melvora->VendaPocket.Texto("numero"), Numero("005"));
  EXPECT_EQ(Melvora->VendaPocket.Numero("total"), 16.5);
  EXPECT_EQ(Melvora->ProdutoPocket.Quantidade(), 2);
  const PreContaGenericaLida l = LerPreContaGenerica(Arquivo("preconta.prn"));
  ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
  EXPECT_EQ(l.Mesa, "005");
  EXPECT_EQ(l.Servico, "1,50");
  EXPECT_EQ(l.Total, "16,50");
  EXPECT_EQ(l.Pessoas, "2");
  EXPECT_EQ(Situacao("005"), "C");
}

// A terminal's pre-bill of a bill with a discount, printed elsewhere: the
// sale already holds the service on the items less the discount and the
// total net of it, as the pre-bill prints them and the payment panel shows.
TEST_F(PreConta, PreContaDoTerminalComDescontoGuardaServicoETotal) {
  ASSERT_TRUE(Pedir("005", "R1", "3"));
  const QString n = Numero("005");
  Rede("update venda set descontototal=1.5 where numero='" + n + "'");
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("5", 2, QString(), QString()));
  EXPECT_EQ(Melvora->ImpressoesPedidas.size(), 1);
  EXPECT_EQ(V("select format(total,2) from vendadet where codigo='TXSERVICO' and numero='" + n + "'"), "1.35");
  EXPECT_EQ(V("select concat_ws('|',format(descontototal,2),format(total,2)) from venda where numero='" + n + "'"),
            "1.50|14.85");
}

class PreContaDialogo : public TestePreConta {
protected:
  void SetUp() override {
    TestePreConta::SetUp();
    LigarLocal("precontadesconto");
    // 100,00 of items and 10,00 of service: 110,00.
    for (const char* mesa : {"005", "006"}) {
      ASSERT_TRUE(Pedir(mesa, "PRATO"));
      Servico(mesa);
    }
  }
  QString Venda(const QString& mesa, const QString& colunas) {
    return V("select concat_ws('|'," + colunas + ") from venda where numero='" + Numero(mesa) + "'");
  }
  double Taxa(const QString& mesa) {
    return N("select coalesce(sum(total),0) from vendadet where codigo='TXSERVICO' and numero='" + Numero(mesa) + "'");
  }
  const QString kSemImpressora = "ANA  foi solicitada a Pré-Conta porém não foi configurado a impressora";
};

TEST_F(PreContaDialogo, DescontoPercentualRevertidoERefeito) {
  EXPECT_EQ(Venda("005", "total"), "110.0000");
  Dialogo("005", [&](TMelvoraPreconta& f) {
    EXPECT_FALSE(f.EdDescontoReal->isHidden());
    // The people are written as they are typed.
    ASSERT_TRUE(f.EdMesaPrecontaExit());
    f.DbOcupantes->setText("3");
    EXPECT_EQ(Venda("005", "frete"), "3.0000");
    f.EdDescontoPreConta->setText("10,00");
    f.PreContaSigaClick();
    EXPECT_EQ(Venda("005", "serie,descontototal,total"), "10,00|10.0000|99.0000");
    EXPECT_EQ(Taxa("005"), 9);
    EXPECT_EQ(Situacao("005"), "C");
    EXPECT_TRUE(Roteiro.Mostrou(kSemImpressora));
    EXPECT_EQ(f.EdDescontoReal->text(), "0,00");

    // Again: the revert is asked; "SIM" takes the service off and opens the table.
    Roteiro.Limpar();
    Roteiro.Responder("SIM");
    f.PreContaSigaClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja reverter a Pré-Conta [005] e tornar a mesa ativa outra vez ?"));
    EXPECT_FALSE(Roteiro.Mostrou(kSemImpressora));
    EXPECT_EQ(Taxa("005"), 0);
    EXPECT_EQ(Situacao("005"), "F");
    EXPECT_EQ(Venda("005", "total"), "90.0000");
    EXPECT_TRUE(Mostrado.isEmpty());

    // 10 % once more is 10 % of the items, not of what the discount left.
    f.PreContaSigaClick();
    EXPECT_EQ(Venda("005", "serie,descontototal,total"), "10,00|10.0000|99.0000");

    // With the screen box a table in pre-bill is confirmed and shown again.
    PreContaPapel = QStringLiteral("Genérica");
    Roteiro.Limpar();
    f.CkTela->setChecked(true);
    f.PreContaSigaClick();
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Texto().contains(" Total da Conta                     :      99,00"));
  });
  // A dialog opened on the table shows the discount stored.
  Dialogo("005", [&](TMelvoraPreconta& f) {
    ASSERT_TRUE(f.EdMesaPrecontaExit());
    EXPECT_EQ(f.EdDescontoPreConta->text(), "10,00");
    EXPECT_EQ(f.DbOcupantes->text(), "3");
  });
}

TEST_F(PreContaDialogo, DescontoEmValorESuasVerificacoes) {
  Dialogo("006", [&](TMelvoraPreconta& f) {
    ASSERT_TRUE(f.EdMesaPrecontaExit());
    f.EdDescontoPreConta->setText("0,00");
    // The whole bill is taken; one centavo more and a negative value are not.
    f.EdDescontoReal->setText("100,00");
    EXPECT_TRUE(f.VerificarDescontoReal());
    f.EdDescontoReal->setText("100,01");
    EXPECT_FALSE(f.VerificarDescontoReal());
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não pode dara desconto maior que 100 % !!!"));
    EXPECT_EQ(f.EdDescontoReal->text(), "0,00");
    f.EdDescontoReal->setText("-1");
    EXPECT_FALSE(f.VerificarDescontoReal());
    EXPECT_TRUE(Roteiro.Mostrou("ANA, não são permitidos valores negativos !!!"));
    // No maximum: no release asked.
    f.EdDescontoReal->setText("15");
    EXPECT_TRUE(f.VerificarDescontoReal());
    EXPECT_TRUE(Liberacoes.isEmpty());
    DescontoMaximo = 10;
    EXPECT_FALSE(f.VerificarDescontoReal());
    EXPECT_EQ(Liberacoes, QStringList{"Liberação de Desconto"});
    EXPECT_EQ(f.EdDescontoReal->text(), "0,00");
    Liberar = true;
    f.EdDescontoReal->setText("15");
    EXPECT_TRUE(f.VerificarDescontoReal());
    f.PreContaSigaClick();
    EXPECT_EQ(Venda("006", "serie,descontototal,total"), "15,00|15.0000|93.5000");
    EXPECT_EQ(Taxa("006"), 8.5);
  });
}

TEST_F(PreContaDialogo, MesaDigitadaERecusas) {
  Dialogo("005", [&](TMelvoraPreconta& f) {
    const struct {
      const char *digitado, *mostrado, *mensagem;
    } casos[] = {
        {"abc", "000", nullptr},
        {"0", "000", nullptr},
        {"12", "012", "ANA, Mesa [012] não tem Venda Associada. Verifique !!!"},
        {"150", "150", "ANA, Mesa [150] não Existe ou não está disponível em tela. Verifique !!!"},
    };
    for (const auto& c : casos) {
      Roteiro.Limpar();
      f.EdMesaPreconta->setText(c.digitado);
      EXPECT_FALSE(f.EdMesaPrecontaExit()) << c.digitado;
      EXPECT_EQ(f.EdMesaPreconta->text(), c.mostrado);
      if (c.mensagem)
        EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
      else
        EXPECT_TRUE(Roteiro.Mensagens().empty());
    }
    // A sale without items.
    Rede("delete from vendadet where numero='" + Numero("006") + "'");
    f.EdMesaPreconta->setText("6");
    EXPECT_FALSE(f.EdMesaPrecontaExit());
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [006] não tem Itens Lançados. Verifique !!!"));
  });
}

TEST_F(PreContaDialogo, EstadoDaMesaConferidoNaEscrita) {
  // Another station confirmed the table: the state is not written again.
  Rede("update mesas set situacao='C' where mesa='005'");
  {
    EscritaRede w;
    EXPECT_FALSE(DadosPreConta::MarcarPreConta(w, QString(), "005", true));
    EXPECT_TRUE(DadosPreConta::MarcarPreConta(w, QString(), "006", true));
    w.Confirmar();
  }
  // Another station reverted the table: nothing is taken off twice.
  Rede("update mesas set situacao='F' where mesa='005'");
  {
    EscritaRede w;
    EXPECT_FALSE(DadosPreConta::ReverterPreConta(w, QString(), "005", Numero("005")));
    w.Confirmar();
  }
  EXPECT_EQ(Taxa("005"), 10);
}

}  // namespace
