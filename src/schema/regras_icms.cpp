// The ICMS situation-code tests and the rules the schema module keeps on
// products, customers and the ledger.
#include "schema/regras_icms.h"

#include <QStringList>

#include "schema/generico_db.h"
#include "schema/verificacoes_dados.h"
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
  QString chave;
  try {
    if (MoverSaldoEstoque(p.VarnelRede, empresa, codigo, tipo, unidade, RotinasNumero::TextoParaValor(quantidade),
                          &chave) &&
        p.VersaoEspecial.Text == QLatin1String("PAF"))
      p.AtualizarDigestoFiscal(QStringLiteral("estoque"), QStringLiteral("update"), chave);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Contar Estoque"), empresa + QLatin1Char(' ') + codigo + QStringLiteral("\r\n") +
                                                            e.Mensagem);
  }
}

QString TGenericoDb::ChecaDebito(const QString& cliente) {
  TFormProceda& p = *FormProceda;
  try {
    return DebitoDoCliente(p.VarnelRede, cliente);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Checa Debito"), cliente + QStringLiteral("\r\n") + e.Mensagem);
    return QString();
  }
}

void TGenericoDb::VerificarMargemGrupo(const QString& codigo, const QString& empresa, double precoUnitario) {
  TFormProceda& p = *FormProceda;
  bool abaixo = false;
  try {
    abaixo = MargemDoGrupoNaoAlcancada(p.VarnelRede, codigo, empresa, precoUnitario);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Margem do Grupo"), codigo + QStringLiteral("\r\n") + e.Mensagem);
  }
  if (abaixo)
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
