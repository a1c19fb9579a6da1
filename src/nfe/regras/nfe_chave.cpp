#include "nfe/regras/nfe_chave.h"

#include <QRandomGenerator>

#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The federative units in the order every lookup uses.
const QString kSiglasUF = QStringLiteral(".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.");
const QString kCodigosUF = QStringLiteral(".12.27.16.13.29.23.53.32.52.21.51.50.31.15.25.41.26.22.33.24.43.11.14.42.35.28.17.");

// Sum of the digits weighted by the weight text, position by position; 11
// minus the remainder, or 0 for a remainder of 0 or 1. False unless the
// digits are exactly as many as the weights.
bool digitoPonderadoChave(const QString& texto, const char* pesos, int& digito) {
  const QString d = SomenteNumeros(texto);
  const int n = int(qstrlen(pesos));
  int soma = 0;
  for (int i = 0; i < n && i < d.size(); ++i) soma += (d[i].unicode() - '0') * (pesos[i] - '0');
  const int r = soma % 11;
  digito = r < 2 ? 0 : 11 - r;
  return d.size() == n;
}

// Groups of four digits separated by one blank.
QString emGruposDeQuatro(const QString& texto) {
  const QString d = SomenteNumeros(texto);
  QStringList grupos;
  for (qsizetype i = 0; i < d.size(); i += 4) grupos << d.mid(i, 4);
  return grupos.join(QLatin1Char(' '));
}

int sorteioCodigoNumerico(int maximo) {
  int n = 0;
  while (n == 0) n = int(QRandomGenerator::global()->bounded(maximo + 1));
  return n;
}

// The common part of both key layouts: state, year and month, CNPJ, model,
// series and number.
QString inicioChave(int cUF, const QString& cnpj, const QDate& dEmi, int nNF, int serie, int modelo) {
  return QStringLiteral("NFe") + NumeroComZeros(cUF, 2) + dEmi.toString(QStringLiteral("yyyy")).mid(2, 2) +
         NumeroComZeros(dEmi.month(), 2) + (SomenteNumeros(cnpj) + QStringLiteral("00000000000000")).left(14) +
         NumeroComZeros(modelo, 2) + NumeroComZeros(serie, 3) + NumeroComZeros(nNF, 9);
}

bool fecharChave(QString& id, const QString& semDigito) {
  int digito = 0;
  if (!DigitoChaveAcesso(semDigito, digito)) {
    id.clear();
    return false;
  }
  id = semDigito + QString::number(digito);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// States

QString CodigoParaUF(int codigo) {
  const qsizetype p = kCodigosUF.indexOf(QLatin1Char('.') + QString::number(codigo) + QLatin1Char('.'));
  return p < 0 ? QString() : kSiglasUF.mid(p + 1, 2);
}

bool ValidarUF(const QString& uf) {
  static const QString siglas = kSiglasUF + QStringLiteral("EX.");
  return !uf.contains(QLatin1Char('.')) && siglas.contains(QLatin1Char('.') + uf + QLatin1Char('.'));
}

int CodigoDaUF(const QString& uf) {
  if (!ValidarUF(uf) || uf == QLatin1String("EX")) return 0;
  const qsizetype p = kSiglasUF.indexOf(QLatin1Char('.') + uf + QLatin1Char('.'));
  return p < 0 ? 0 : kCodigosUF.mid(p + 1, 2).toInt();
}

bool ValidarCodigoUF(int codigo) { return !CodigoParaUF(codigo).isEmpty(); }

int NotaUtil::UFparaCodigo(const QString& uf) {
  const QStringList siglas = kSiglasUF.split(QLatin1Char('.'), Qt::SkipEmptyParts);
  const QStringList codigos = kCodigosUF.split(QLatin1Char('.'), Qt::SkipEmptyParts);
  const qsizetype i = siglas.indexOf(uf);
  return i < 0 ? -1 : codigos[i].toInt();
}

// ---------------------------------------------------------------------------
// Access key

bool MontarChaveAcesso(QString& id, int cUF, int cNF, const QString& cnpj, const QDate& dEmi, int tpEmis, int nNF,
                       int serie, int modelo) {
  if (!dEmi.isValid()) {
    id.clear();
    return false;
  }
  if (cNF == 0) cNF = sorteioCodigoNumerico(99999998);
  else if (cNF == -1) cNF = CodigoNumericoDerivado(nNF);
  return fecharChave(id, inicioChave(cUF, cnpj, dEmi, nNF, serie, modelo) + NumeroComZeros(tpEmis, 1) +
                             NumeroComZeros(cNF, 8));
}

bool MontarChaveAcessoV1(QString& id, int cUF, int cNF, const QString& cnpj, const QDate& dEmi, int nNF, int serie,
                         int modelo) {
  if (!dEmi.isValid()) {
    id.clear();
    return false;
  }
  if (cNF == 0) cNF = sorteioCodigoNumerico(999999998);
  else if (cNF == -1) cNF = CodigoNumericoDerivado(nNF);
  return fecharChave(id, inicioChave(cUF, cnpj, dEmi, nNF, serie, modelo) + NumeroComZeros(cNF, 9));
}

int CodigoNumericoDerivado(int nNF) {
  QString t = QString::number(nNF).repeated(10);
  for (int volta = 0; volta < 9; ++volta) {
    int soma = 0;
    for (int i = 0; i < 9 && i < t.size(); ++i) soma += (t[i].unicode() - '0') * (i + 2);
    t.prepend(QString::number(soma % 11));
  }
  return t.left(8).toInt();
}

bool DigitoChaveAcesso(const QString& chave, int& digito) {
  if (!digitoPonderadoChave(chave, "4329876543298765432987654329876543298765432", digito)) {
    digito = 0;
    return false;
  }
  return true;
}

bool ValidarChave(const QString& id) {
  if (!id.startsWith(QLatin1String("NFe")) || id.size() < 4) return false;
  int digito = 0;
  if (!DigitoChaveAcesso(id.mid(3, 43), digito) || !CaractereDigito(id.back()) ||
      digito != id.back().unicode() - '0')
    return false;
  const QString d = SomenteNumeros(id);
  if (!ValidarCodigoUF(d.left(2).toInt()) || !ValidarAnoMes(d.mid(2, 4))) return false;
  try {
    return ValidarCNPJ(d.mid(6, 14));
  } catch (const ErroConversao&) {
    return false;
  }
}

int ExtrairCodigoNumerico(const QString& id, double versao) {
  const QString d = SomenteNumeros(id);
  return versao >= 2.0 ? d.mid(35, 8).toInt() : d.mid(34, 9).toInt();
}

int UltimoDigito(const QString& texto) {
  if (texto.isEmpty() || !CaractereDigito(texto.back())) return 0;
  return texto.back().unicode() - '0';
}

QString NotaUtil::FormatarChaveAcesso(const QString& chave) { return emGruposDeQuatro(chave); }

// ---------------------------------------------------------------------------
// Contingency data

void NotaUtil::GerarChaveContingencia(const TDadosContingencia& nota, QString& chave) {
  const bool exterior = nota.UFDest == QLatin1String("EX");
  QString t;
  if (exterior)
    t = QStringLiteral("99");
  else
    t = QString::number(nota.tpNF == TpcnTipoNFe::tnSaida ? nota.cMunDest : nota.cMunEmit).left(2);
  t += nota.tpEmis == TpcnTipoEmissao::teContingencia ? QLatin1Char('2')
       : nota.tpEmis == TpcnTipoEmissao::teFSDA       ? QLatin1Char('5')
                                                       : QLatin1Char('0');
  t += exterior ? QStringLiteral("00000000000000") : ZerosAEsquerda(nota.CNPJCPFDest, 14);
  t += ZerosAEsquerda(SomenteNumeros(nota.vNF.Texto(2)), 14);
  t += nota.vICMS.Zero() ? QLatin1Char('2') : QLatin1Char('1');
  t += nota.vST.Zero() ? QLatin1Char('2') : QLatin1Char('1');
  t += NumeroComZeros(nota.dEmi.day(), 2);
  int digito = 0;
  DigitoContingencia(t, digito);
  chave = t + QString::number(digito);
}

bool NotaUtil::DigitoContingencia(const QString& texto, int& digito) {
  return digitoPonderadoChave(texto, "43298765432987654329876543298765432", digito);
}

QString NotaUtil::FormatarChaveContingencia(const QString& chave) { return emGruposDeQuatro(chave); }

// ---------------------------------------------------------------------------
// Layout versions

void VersaoLeiaute(TpcnSchema schema, int leiaute, QString& versao) {
  auto em = [leiaute](std::initializer_list<int> tipos) {
    for (const int t : tipos)
      if (t == leiaute) return true;
    return false;
  };
  auto entre = [leiaute](int de, int ate) { return leiaute >= de && leiaute <= ate; };
  versao = QStringLiteral("0.00");
  switch (schema) {
    case TpcnSchema::TsPL005c:
      if (em({0, 1, 3, 11, 13, 35, 36})) versao = QStringLiteral("1.01");
      else if (em({2, 5, 6, 7, 10, 12, 15, 16, 18, 20})) versao = QStringLiteral("1.07");
      else if (em({4, 8, 9, 14, 17, 19})) versao = QStringLiteral("1.10");
      else if (leiaute == 38) versao = QStringLiteral("2.00");
      break;
    case TpcnSchema::TsPL006:
      if (em({5, 16})) versao = QStringLiteral("2.01");
      else if (em({2, 3, 4, 35, 36, 38, 41, 43, 44}) || entre(6, 15) || entre(17, 20)) versao = QStringLiteral("2.00");
      break;
    case TpcnSchema::TsPL_CTe_103:
      if (entre(21, 34) || leiaute == 37) versao = QStringLiteral("1.03");
      break;
    case TpcnSchema::TsPL_CTe_104:
      if (entre(21, 34) || leiaute == 37) versao = QStringLiteral("1.04");
      break;
    case TpcnSchema::TsPL_MDFe_100: break;
  }
}
