// The configuration window's rules: page names, typed values, the scale
// line, the currency and the option trees.
#include <gtest/gtest.h>

#include "shell/configuracao_global_regras.h"

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

TEST(ConfiguracaoRegras, PaginasDosNos) {
  const struct {
    const char *no, *pagina;
  } casos[] = {{"Sped, Sintegra e DMS", "PgSpedSintegraeDMS"},
               {"Lume Negro", "PgFrentedeCaixa"},
               {"Frente de Caixa", "PgFrentedeCaixa"},
               {"Geral Rede", "PgGeralRede"},
               {"Balança", "PgBalanca"},
               {"Nota Fiscal Eletrônica de Serviço", "PgNotaFiscalEletronicadeServico"}};
  for (const auto& c : casos) EXPECT_EQ(PaginaDoNo(q(c.no)), q(c.pagina)) << c.no;
  EXPECT_EQ(NosConfiguracao().size(), 58);
  // The pages whose caption says more than their node.
  const struct {
    const char *no, *legenda;
  } legendas[] = {{"Geral Rede", "Geral da Rede"},
                  {"Configuração de Formulário", "Fatura + Boleto + Cheque"},
                  {"Frente de Caixa", "Frente de Caixa + Lume Negro"},
                  {"Lume Negro", "Frente de Caixa + Lume Negro"},
                  {"Importar TXT", "Importação de Arquivo TXT"},
                  {"Nota Simples", "Nota Simples + Bobinas"},
                  {"Oficina", "Serviços [ Oficina ]"},
                  {"Balança", "Balança"},
                  {"Sped, Sintegra e DMS", "Sped, Sintegra e DMS"}};
  for (const auto& c : legendas) EXPECT_EQ(LegendaDaPagina(q(c.no)), q(c.legenda)) << c.no;
  EXPECT_EQ(TabelasMaquina().size(), 50);
}

// A letter typed in the page list: the word it makes and the page it
// reaches, from the page current then.
TEST(ConfiguracaoRegras, PaginaPelaLetra) {
  const QStringList& nos = NosConfiguracao();
  const struct {
    const char *atual, *palavra, *letra;
    bool continua;
    const char *palavraDepois, *pagina;  // "" for no page
  } casos[] = {
      {"Geral Rede", "", "G", false, "G", "Grade"},                      // one letter: the next page with it
      {"Grade", "G", "e", true, "Ge", "Geral Rede"},                     // the word goes on, round to the top
      {"Grade", "G", "e", false, "e", "Email"},                          // too late: a word of its own
      {"Grade", "G", "x", true, "x", ""},                                // "Gx" begins no page: "x" neither
      {"Variavéis Globais", "Variav", "e", true, "Variave", "Variavéis Globais"},  // accents aside
      {"Cliente", "", "v", false, "v", "Variavéis Globais"},             // case aside
      {"Impressão Extra", "Impressor", "a", true, "Impressora", "Impressora Fiscal"},  // from the current page on
      {"Impressora Fiscal", "i", "i", true, "ii", "Impressoras"},        // the same letter again: the next one
  };
  for (const auto& c : casos) {
    QString palavra = q(c.palavra);
    const int pagina = PaginaPelaLetra(nos, int(nos.indexOf(q(c.atual))), palavra, q(c.letra), c.continua);
    EXPECT_EQ(palavra, q(c.palavraDepois)) << c.atual << " + " << c.letra;
    EXPECT_EQ(pagina < 0 ? QString() : nos[pagina], q(c.pagina)) << c.atual << " + " << c.letra;
  }
}

TEST(ConfiguracaoRegras, ValoresDigitados) {
  for (const char* aceito : {"0", "60", "600", ""}) EXPECT_TRUE(ErroDuracaoInatividade(q(aceito)).isEmpty()) << aceito;
  for (const char* recusado : {"30", "1", "59", "-5"})
    EXPECT_EQ(ErroDuracaoInatividade(q(recusado)), q(", O Valor mínimo é 60 segundos !!!")) << recusado;
  EXPECT_TRUE(ErroMetodoAproximacao(q("T")).isEmpty());
  EXPECT_TRUE(ErroMetodoAproximacao(q("A")).isEmpty());
  EXPECT_FALSE(ErroMetodoAproximacao(QString()).isEmpty());
  EXPECT_TRUE(ErroTipoPrecoAplicar(q("125")).isEmpty());
  EXPECT_FALSE(ErroTipoPrecoAplicar(q("16")).isEmpty());
  EXPECT_EQ(MesaPadraoGravada(q("12")), q("012"));
  EXPECT_EQ(MesaPadraoGravada(q("7")), q("007"));
  EXPECT_EQ(MesaPadraoGravada(q("0")), QString());
  EXPECT_EQ(BackupProgramadoGravado(q("00:30")), QString());
  EXPECT_EQ(BackupProgramadoGravado(q("22:30")), q("22:30"));
  EXPECT_EQ(TaxaDigitada(q("10.5")), q("10,5"));
}

TEST(ConfiguracaoRegras, BalancaMoedaEServico) {
  EXPECT_EQ(LinhaParametrosBalanca(3), q("053096000000.000.000.0000000"));
  EXPECT_EQ(LinhaParametrosBalanca(1), q("051096000000.000.000.0000000"));
  EXPECT_EQ(MoedaDoPais(q("ANGOLA")), q("Kz"));
  EXPECT_EQ(MoedaDoPais(q("JAPÃO")), QString(QChar(0xA5)));
  EXPECT_EQ(NomePrecoNoPais(q("R$ Venda"), q("R$"), q("Kz"), q(" Venda")), q("Kz Venda"));
  EXPECT_EQ(NomePrecoNoPais(q("Preço Balcão"), q("R$"), q("Kz"), q(" Venda")), q("Preço Balcão"));
  EXPECT_EQ(ErroCodigoServico(q("99"), false, {}, {}, 0), q(", [99] código de serviço não encontrado !!!"));
  EXPECT_EQ(ErroCodigoServico(q("5"), true, q("0107"), q("Produto"), 2),
            q(", o tipo de [5] está como [Produto] mas deve ser do tipo [Serviço] corrija isso !!!"));
  EXPECT_TRUE(ErroCodigoServico(q("5"), true, q("0107"), q("Serviço"), 2).isEmpty());
  EXPECT_FALSE(ErroCodigoServico(q("5"), true, q("0107"), q("Serviço"), 0).isEmpty());
}

TEST(ConfiguracaoRegras, DicaDeConsulta) {
  const ConsultaDaDica d = LerDica(q("(vendedor)[nome]{Demissao='' or Demissao is null}/recno/"));
  EXPECT_EQ(d.Tabela, q("vendedor"));
  EXPECT_EQ(d.Coluna, q("nome"));
  EXPECT_EQ(d.Condicao, q("Demissao='' or Demissao is null"));
  EXPECT_EQ(d.Retorno, q("recno"));
  EXPECT_FALSE(LerDica(q("Gravar Configuração")).Valida());
}

TEST(ConfiguracaoRegras, ArvoreDeOpcoes) {
  const QStringList linhas{
      q("[Tablet]<Geral>(Mobile + Tablet)|Faço venda!{caixatablet}[F]"),
      q("[Tablet]<Geral>(Mobile + Tablet)|Gráficos!{tabletgrafico}[T]"),
      q("[Tablet]<Geral>(Sem detalhe){semdetalhe}[T]"),
      q("[Caixa]<Cupom>(Imprime logo){imprimelogo}[F]"),
  };
  const ArvoreOpcoes a = MontarArvoreOpcoes(linhas);
  // Tablet, Geral, Mobile + Tablet, two details, Sem detalhe, Caixa, Cupom, Imprime logo.
  ASSERT_EQ(a.Nos.size(), 9u);
  EXPECT_EQ(a.Nos[3].Texto, q("Faço venda"));
  EXPECT_EQ(a.Nos[3].Pai, 2);
  EXPECT_EQ(a.Nos[4].Pai, 2);
  EXPECT_EQ(a.Nos[4].Imagem, 2);
  EXPECT_EQ(a.Nos[2].Imagem, -1);
  EXPECT_TRUE(a.Linhas[0].endsWith(q("{3}")));
  EXPECT_TRUE(a.Linhas[2].endsWith(q("{5}")));

  bool ligada = false;
  // Each detail switches its own line.
  QStringList r = TrocarOpcao(a, linhas, 4, &ligada);
  ASSERT_EQ(r.size(), 4);
  EXPECT_FALSE(ligada);
  EXPECT_TRUE(r[1].endsWith(q("{tabletgrafico}[F]")));
  EXPECT_EQ(r[0], linhas[0]);
  r = TrocarOpcao(a, linhas, 8, &ligada);
  EXPECT_TRUE(ligada);
  EXPECT_TRUE(r[3].endsWith(q("[T]")));
  // Modules, group and a description with details switch nothing.
  for (int i : {0, 1, 2, 7, 99}) EXPECT_TRUE(TrocarOpcao(a, linhas, i, &ligada).isEmpty()) << i;
}

}  // namespace
