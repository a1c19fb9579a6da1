/*
 * Loads and saves the issuing screen's settings through QSettings in ini format. Ler and Gravar
 * share the file path and the company's section name, and both narrow the file's mode before
 * QSettings opens it. Flags and numbers are kept as text and go through the small helpers, so what
 * Gravar writes is what Ler can parse. Gravar reports its outcome as a value, and a contingency
 * start it can't parse ends the save early.
 */
#include "nfe/dados/nfe_emissao_config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Key i holds Emitente[i] of the settings, so the order here and the order in which the screen
// fills the array must change together.
const char* const kChavesEmitenteNfeConfig[12] = {"CNPJ",       "IE",     "RazaoSocial", "Fantasia",
                                                  "Fone",       "CEP",    "Logradouro",  "Numero",
                                                  "Complemento", "Bairro", "CodCidade",   "Cidade"};
// Used for both parsing and writing, so a saved start reads back unchanged. MM is the month and mm
// the minutes.
const QString kFormatoDataHoraNfeConfig = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// A missing key, a blank or a word such as "true" fails the conversion and counts as off; "1", "2"
// and "-1" are on.
bool flagNfeConfig(const QSettings& s, const QString& chave) {
  bool ok = false;
  const int v = s.value(chave).toString().trimmed().toInt(&ok);
  return ok && v != 0;
}

// The default stands in for a missing key and also for text that is not a whole number: with 0 as
// default, "2" gives 2 and "2x" gives 0.
int inteiroNfeConfig(const QSettings& s, const QString& chave, int padrao) {
  bool ok = false;
  const int v = s.value(chave).toString().trimmed().toInt(&ok);
  return ok ? v : padrao;
}

QString textoFlagNfeConfig(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

namespace NfeConfiguracaoTela {

// Only the last suffix of the program's name is dropped: "loja.v2.exe" gives "loja.v2-nfe.ini".
// The application object must exist already, since Qt takes the program's path from it.
QString ArquivoPadrao(const QString& pastaPrograma) {
  const QFileInfo programa(QCoreApplication::applicationFilePath());
  return pastaPrograma + QLatin1Char('/') + programa.completeBaseName() + QStringLiteral("-nfe.ini");
}

// The work folder, the proxy and the issuer's copy stay empty in the result. Gravar writes
// whatever it is given, so the caller fills them in before passing this structure back.
TConfiguracaoNfeTela Ler(const QString& arquivo, const QString& secao) {
  TConfiguracaoNfeTela c;
  // A file written before it was kept private is read as it is, and made
  // private from now on.
  if (QFileInfo::exists(arquivo)) ProtegerArquivo(arquivo);
  QSettings s(arquivo, QSettings::IniFormat);
  s.beginGroup(QStringLiteral("Certificado"));
  c.Caminho = s.value(QStringLiteral("Caminho")).toString();
  c.Senha = s.value(QStringLiteral("Senha")).toString();
  s.endGroup();
  c.ArquivoCA = s.value(QStringLiteral("WebService/ArquivoCA")).toString();
  s.beginGroup(secao);
  c.NumeroSerie = s.value(QStringLiteral("numeroseriecertificado")).toString();
  c.UF = s.value(QStringLiteral("UF"), c.UF).toString();
  c.Ambiente = inteiroNfeConfig(s, QStringLiteral("Ambiente"), 0);
  c.DescricaoResumida = flagNfeConfig(s, QStringLiteral("descricaoresumidananota"));
  c.VendaVeiculos = flagNfeConfig(s, QStringLiteral("usarcamposespecificosveiculos"));
  c.GerarPrevia = flagNfeConfig(s, QStringLiteral("gerarprevianfe"));
  c.InformarDuplicata = flagNfeConfig(s, QStringLiteral("informarnumeroduplicata"));
  c.Danfe = inteiroNfeConfig(s, QStringLiteral("DANFE"), 0);
  c.FormaEmissao = inteiroNfeConfig(s, QStringLiteral("FormaEmissao"), 0);
  c.LogoMarca = s.value(QStringLiteral("LogoMarca")).toString();
  c.Visualizar = flagNfeConfig(s, QStringLiteral("Visualizar"));
  c.CasasQtde = s.value(QStringLiteral("casasqtde")).toString();
  c.CasasVenda = s.value(QStringLiteral("casasvenda")).toString();
  c.Crt = s.value(QStringLiteral("crt")).toString();
  c.ContingenciaMotivo = s.value(QStringLiteral("contingenciamotivo")).toString();
  // A stored start that doesn't parse, such as "31/02/2024 10:00:00", comes back empty, so the
  // screen never receives a value that Gravar would refuse.
  const QDateTime inicio = QDateTime::fromString(s.value(QStringLiteral("contingenciadatahora")).toString().trimmed(),
                                                 kFormatoDataHoraNfeConfig);
  c.ContingenciaDataHora = inicio.isValid() ? inicio.toString(kFormatoDataHoraNfeConfig) : QString();
  c.EnviaNumPedido = flagNfeConfig(s, QStringLiteral("envianumpedido"));
  s.endGroup();
  return c;
}

TGravacaoNfe Gravar(const QString& arquivo, const QString& secao, const TConfiguracaoNfeTela& c) {
  // Made private before anything is written into it (a new file is created
  // empty first), so no password is ever readable by another user.
  if (!QFileInfo::exists(arquivo)) {
    QFile novo(arquivo);
    if (novo.open(QIODevice::WriteOnly)) novo.close();
  }
  // This has to come before the first setValue; the result is left to the same call at the end,
  // which decides what is returned.
  ProtegerArquivo(arquivo);
  QSettings s(arquivo, QSettings::IniFormat);
  s.beginGroup(QStringLiteral("Certificado"));
  s.setValue(QStringLiteral("Caminho"), c.Caminho);
  s.setValue(QStringLiteral("Senha"), c.Senha);
  s.endGroup();
  s.beginGroup(QStringLiteral("Geral"));
  s.setValue(QStringLiteral("Salvar"), textoFlagNfeConfig(true));
  s.setValue(QStringLiteral("PathSalvar"), c.PathSalvar);
  s.endGroup();
  // The slash puts the key in the section WebService only while no group is open; inside a group
  // it would be nested under that group.
  s.setValue(QStringLiteral("WebService/ArquivoCA"), c.ArquivoCA);
  s.beginGroup(QStringLiteral("Proxy"));
  s.setValue(QStringLiteral("Host"), c.ProxyHost);
  s.setValue(QStringLiteral("Porta"), c.ProxyPorta);
  s.setValue(QStringLiteral("User"), c.ProxyUser);
  s.setValue(QStringLiteral("Pass"), c.ProxyPass);
  s.endGroup();
  s.beginGroup(secao);
  s.setValue(QStringLiteral("numeroseriecertificado"), c.NumeroSerie);
  s.setValue(QStringLiteral("UF"), c.UF);
  s.setValue(QStringLiteral("Ambiente"), QString::number(c.Ambiente));
  s.setValue(QStringLiteral("descricaoresumidananota"), textoFlagNfeConfig(c.DescricaoResumida));
  s.setValue(QStringLiteral("usarcamposespecificosveiculos"), textoFlagNfeConfig(c.VendaVeiculos));
  s.setValue(QStringLiteral("gerarprevianfe"), textoFlagNfeConfig(c.GerarPrevia));
  s.setValue(QStringLiteral("informarnumeroduplicata"), textoFlagNfeConfig(c.InformarDuplicata));
  s.setValue(QStringLiteral("DANFE"), QString::number(c.Danfe));
  s.setValue(QStringLiteral("FormaEmissao"), QString::number(c.FormaEmissao));
  s.setValue(QStringLiteral("LogoMarca"), c.LogoMarca);
  for (int i = 0; i < 12; ++i) s.setValue(QLatin1String(kChavesEmitenteNfeConfig[i]), c.Emitente[i]);
  s.setValue(QStringLiteral("Visualizar"), textoFlagNfeConfig(c.Visualizar));
  s.setValue(QStringLiteral("casasqtde"), c.CasasQtde);
  s.setValue(QStringLiteral("casasvenda"), c.CasasVenda);
  s.setValue(QStringLiteral("crt"), c.Crt);
  s.setValue(QStringLiteral("contingenciamotivo"), c.ContingenciaMotivo);
  const QString inicio = c.ContingenciaDataHora.trimmed();
  const QDateTime quando = QDateTime::fromString(inicio, kFormatoDataHoraNfeConfig);
  // The check comes after most of the company's keys. On a bad start, contingenciadatahora and
  // envianumpedido keep their stored values, and the sync puts the earlier keys on disk before
  // returning.
  if (!inicio.isEmpty() && !quando.isValid()) {
    s.endGroup();
    s.sync();
    return TGravacaoNfe::DataHoraInvalida;
  }
  // A blank start is written as an empty value, which clears the one saved before.
  s.setValue(QStringLiteral("contingenciadatahora"), inicio.isEmpty() ? QString() : quando.toString(kFormatoDataHoraNfeConfig));
  s.setValue(QStringLiteral("envianumpedido"), textoFlagNfeConfig(c.EnviaNumPedido));
  s.endGroup();
  s.sync();
  // QSettings reports a failed write only through its status, and that is known for certain only
  // after sync.
  if (s.status() != QSettings::NoError) return TGravacaoNfe::ArquivoFalhou;
  // The sync may have rewritten the file, so its mode is set again, and the save counts as done
  // only if that works.
  return ProtegerArquivo(arquivo) ? TGravacaoNfe::Gravada : TGravacaoNfe::ArquivoFalhou;
}

// The two flags replace the whole mode, so group and others lose their access. A file that doesn't
// exist gives false, which is why Gravar creates it first.
bool ProtegerArquivo(const QString& arquivo) {
  // The file keeps the certificate's and the proxy's passwords: only the
  // program's own user reads or writes it.
  return QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace NfeConfiguracaoTela
