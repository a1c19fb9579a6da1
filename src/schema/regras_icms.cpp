// The ICMS situation-code tests and the rules the schema module keeps on
// products, customers and the ledger.
#include "schema/regras_icms.h"

#include <QGuiApplication>
#include <QStringList>

#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

struct Situacao {
  bool csosn;
  QString codigo;  // the CST's two digits or the CSOSN's three (may be empty)
};

Situacao ler(const QString& texto) {
  static const QStringList cst{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                               QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51"),
                               QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("81"),
                               QStringLiteral("90"), QStringLiteral("91"), QStringLiteral("92")};
  static const QStringList csosn{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                 QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                                 QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
                                 QStringLiteral("900")};
  const QString t = texto.toUpper();
  if (t.size() > 3) {
    const QString c = t.right(3);
    return {true, csosn.contains(c) ? c : QString()};
  }
  const QString c = t.right(2);
  return {false, cst.contains(c) ? c : QStringLiteral("00")};
}

bool em(const QString& codigo, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (codigo == QLatin1String(c)) return true;
  return false;
}

}  // namespace

bool CstSomaIcms(const QString& situacao) {
  const Situacao s = ler(situacao);
  if (s.csosn) return s.codigo == QLatin1String("900");
  return !em(s.codigo, {"30", "60", "80", "81", "91", "92"});
}

bool CstTemSubstituicao(const QString& situacao) {
  const Situacao s = ler(situacao);
  return s.csosn ? em(s.codigo, {"201", "202", "203", "900"}) : em(s.codigo, {"10", "30", "70", "90"});
}

bool CstIcmsRetido(const QString& situacao) {
  const Situacao s = ler(situacao);
  return s.codigo == QLatin1String(s.csosn ? "500" : "60");
}

// ---------------------------------------------------------------------------

void TGenericoDb::ContarEstoque(const QString& empresa, const QString& codigo, const QString& tipo,
                                const QString& unidade, const QString& quantidade) {
  TFormProceda& p = *FormProceda;
  const QString chave =
      QStringLiteral(" where empresa=%1 and codigo=%2").arg(TextoSql(empresa), TextoSql(codigo));
  TConsulta produto;
  if (!p.AbreQuery(produto, &p.VarnelRede, QStringLiteral("select unidade from estoque") + chave, false) ||
      produto.Eof())
    return;
  const double qtde = RotinasNumero::TextoParaValor(quantidade);
  double fator = 1;
  if (unidade != produto.Fields(0).AsString()) {
    TConsulta conversao;
    if (!p.AbreQuery(conversao, &p.VarnelRede,
                     QStringLiteral("select relacao from unidade where descricao=") + TextoSql(unidade), false) ||
        conversao.Eof())
      return;
    fator = RotinasNumero::TextoParaValor(conversao.Fields(0).AsString());
  }
  const bool entrada = !tipo.isEmpty() && QStringLiteral("27BZF").contains(tipo);
  const double variacao = (entrada ? 1 : -1) * qtde * fator;
  // One relative update on the server, so that two terminals moving the same
  // product never lose each other's change.
  if (ExecutaSqlSemReplicacao(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+") +
                              RotinasNumero::NumeroSql(variacao) + chave) &&
      p.VersaoEspecial.Text == QLatin1String("PAF"))
    p.AtualizarDigestoFiscal(QStringLiteral("estoque"), QStringLiteral("update"), chave);
}

QString TGenericoDb::ChecaDebito(const QString& cliente) {
  TFormProceda& p = *FormProceda;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  TConsulta q;
  const bool achou =
      p.AbreQuery(q, &p.VarnelRede,
                  QStringLiteral("select recno from recpag where Cliente=%1 and Tipo='8'").arg(TextoSql(cliente)),
                  false) &&
      !q.Eof();
  QGuiApplication::restoreOverrideCursor();
  return achou ? QStringLiteral("Cliente encontra-se com Vencimentos em Fundos Perdidos !!!") : QString();
}

void TGenericoDb::VerificarMargemGrupo(const QString& codigo, const QString& empresa, double precoUnitario) {
  TFormProceda& p = *FormProceda;
  TConsulta produto;
  if (!p.AbreQuery(produto, &p.VarnelRede,
                   QStringLiteral("select grupo,precocompra from estoque where Codigo=%1 and Empresa=%2")
                       .arg(TextoSql(codigo), TextoSql(empresa)),
                   false) ||
      produto.Eof())
    return;
  const QString grupo = produto.Fields(0).AsString();
  if (grupo.isEmpty()) return;
  TConsulta grupoDoProduto;
  if (!p.AbreQuery(grupoDoProduto, &p.VarnelRede,
                   QStringLiteral("select margemlucro from grupo where descricao=") + TextoSql(grupo), false) ||
      grupoDoProduto.Eof())
    return;
  const double margemGrupo = RotinasNumero::TextoParaValor(grupoDoProduto.Fields(0).AsString());
  if (!(margemGrupo > 0)) return;
  const double custo = RotinasNumero::TextoParaValor(produto.Fields(1).AsString());
  if (!(custo > 0)) return;
  const double margem = (precoUnitario - custo) / custo * 100;
  if (margem < margemGrupo)
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", a margem de lucro desse produto está inferior a margem definida na tabela "
                                       "de grupo !!!"),
                    QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
}

QString TGenericoDb::ProximoCodigoCliente() {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  qint64 ultimo = 0;
  if (p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select codigo from cliente order by codigo desc limit 0,1"),
                  false) &&
      !q.Eof())
    ultimo = RotinasNumero::TextoParaInteiro(q.Fields(0).AsString());
  return RotinasNumero::ZerosEsquerda(ultimo + 1, 10);
}
