// The hub's service records (organizer activities opened by other screens),
// the conversion of a potential client into a customer and the organizer
// opened on a document's activity.
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The responsible of an activity name that has none.
const QString kResponsavelAtendimento = QStringLiteral("SUPORTE");

// A value read in the write's connection: the first column of the first row.
QString valorAtendimento(TConexao& conexao, const QString& sql, const QString& parametro, const QString& valor) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  q.ParamByName(parametro) = valor;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

}  // namespace

bool TFormProceda::GerarAtendimento(const QString& numero, const QString& resumo, const QString& prioridade,
                                    const QString& sistema, const QString& versao, const QString& cliente,
                                    const QString& contato, const QString& problema, const QString& objeto,
                                    const QString& prazo, const QString& atendente, const QString& responsavel,
                                    const QString& total, const QString& empresa) {
  try {
    return RepetirEscrita([&](EscritaRede& escrita) {
      TConexao& rede = escrita.Conexao();
      QString quem = responsavel.trimmed();
      QStringList seguidores;
      {
        TConsulta q(&rede);
        q.SetSQL(QStringLiteral("select responsavel, acompanhamento from icatividade where nomeatividade=:nome limit 1"));
        q.ParamByName(QStringLiteral("nome")) = resumo;
        q.Open();
        if (!q.Eof()) {
          seguidores = q.Fields(1).AsString().split(QRegularExpression(QStringLiteral("[\r\n]+")));
          if (quem.isEmpty()) quem = q.Fields(0).AsString().trimmed();
        } else if (quem.isEmpty()) {
          TConsulta i(&rede);
          i.SetSQL(QStringLiteral("insert into icatividade (nomeatividade,responsavel) values (:nome,:responsavel)"));
          i.ParamByName(QStringLiteral("nome")) = resumo;
          i.ParamByName(QStringLiteral("responsavel")) = kResponsavelAtendimento;
          escrita.Executar(i);
        }
      }
      if (quem.isEmpty()) quem = kResponsavelAtendimento;
      QString setor = valorAtendimento(rede, QStringLiteral("select setor from vendedor where apelido=:apelido limit 1"),
                                       QStringLiteral("apelido"), quem)
                          .trimmed();
      if (setor.isEmpty()) setor = QStringLiteral("Indefinido");
      const QString agora = QLatin1Char('\'') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                            QLatin1Char('\'');
      const QString prazoSql = prazo.trimmed().isEmpty() ? QStringLiteral("null") : DataHoraSql(prazo);

      TConsulta a(&rede);
      a.SetSQL(QStringLiteral("insert into atendcli (empresa,Setor,numero,inicio,atendente,resumoproblema,prioridade,"
                              "sistema,versao,cliente,contato,problema,responsavel,objeto,PrazoConclusao,cobradokelvar,"
                              "total) values (:empresa,:setor,:numero,") +
               agora +
               QStringLiteral(",:atendente,:resumo,:prioridade,:sistema,:versao,:cliente,:contato,:problema,"
                              ":responsavel,:objeto,") +
               prazoSql + QStringLiteral(",'1',") + NumeroSql(TextoParaValor(total)) + QLatin1Char(')'));
      const auto p = [&a](const char* nome, const QString& valor) { a.ParamByName(QLatin1String(nome)) = valor; };
      p("empresa", empresa.trimmed().isEmpty() ? EmpresaPadrao.Text : empresa);
      p("setor", setor);
      p("numero", numero);
      p("atendente", atendente.trimmed().isEmpty() ? FuncionarioVirtual.Text : atendente);
      p("resumo", resumo.trimmed());
      p("prioridade", prioridade.trimmed());
      p("sistema", sistema.trimmed());
      p("versao", versao.trimmed());
      p("cliente", cliente.trimmed());
      p("contato", contato.trimmed());
      p("problema", problema.trimmed());
      p("responsavel", quem);
      p("objeto", objeto.trimmed());
      escrita.Executar(a);

      const auto andamento = [&](const char* tipo, const QString& para, const QString& texto) {
        TConsulta e(&rede);
        e.SetSQL(QStringLiteral("insert into andamat (tipo,numero,atendenteorigem,atendente,inicio,prazo,Andamento) "
                                "values (:tipo,:numero,:origem,:atendente,") +
                 agora + QLatin1Char(',') + prazoSql + QStringLiteral(",:andamento)"));
        e.ParamByName(QStringLiteral("tipo")) = QString::fromLatin1(tipo);
        e.ParamByName(QStringLiteral("numero")) = numero;
        e.ParamByName(QStringLiteral("origem")) = ApelidoUsuario.Text;
        e.ParamByName(QStringLiteral("atendente")) = para;
        e.ParamByName(QStringLiteral("andamento")) = texto;
        escrita.Executar(e);
      };
      const QString resolva = QStringLiteral("<- Resolva ->\r\n") + resumo.trimmed();
      andamento("R", quem, resolva);
      andamento("S", quem, resolva);
      for (const QString& linha : seguidores) {
        const QString seguidor = linha.trimmed();
        if (seguidor.isEmpty() || seguidor.toUpper() == quem.toUpper()) continue;
        andamento("A", seguidor, QStringLiteral("<- Acompanhe ->\r\n") + resumo);
      }
      return true;
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", não foi possível gravar o atendimento [") + numero +
                        QStringLiteral("]: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
}

bool TFormProceda::ConverterCliente(TConsulta& potencial) {
  const auto campo = [&potencial](const char* nome) {
    const auto f = potencial.FindField(QLatin1String(nome));
    return f ? f->AsString() : QString();
  };
  const auto faltando = [this](const QString& palavra) {
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", ") + palavra +
                        QStringLiteral(" não pode ficar em Branco, você pode definir na configuração se este campo "
                                       "deve ser Obrigatório !!!"),
                    kAtencao, QStringLiteral("OK"));
  };
  const auto temNumero = [](const QString& texto) { return SoNumeros(texto).toDouble() > 0; };
  bool recusado = false;
  const QString cpf = campo("Cpf"), cgc = campo("Cgc");
  if (!temNumero(cpf) && !temNumero(cgc)) {
    if (OpcaoAtiva(QStringLiteral("ClienteCpfObriga"))) {
      faltando(QStringLiteral("CPF"));
      recusado = true;
    }
    if (OpcaoAtiva(QStringLiteral("ClienteCnpjObriga"))) {
      faltando(QStringLiteral("CNPJ"));
      recusado = true;
    }
  }
  static const char* const kObrigatorios[][3] = {
      {"Endereco", "ClienteEnderecoObriga", "Endereço"},
      {"Bairro", "ClienteBairroObriga", "Bairro"},
      {"Vendedor", "clientevendedorobriga", "Vendedor"},
      {"Cidade", "clientecidadeobriga", "Cidade"},
      {"Estado", "clienteestadoobriga", "Estado"},
      {"Indicacao", "clienteindicacaoobriga", "Indicação"},
      {"Ciente", "clienteorigemindicacaoobriga", "Origem de Indicação"},
      {"Atividade", "clienteatividadeobriga", "Atividade"},
  };
  for (const auto& o : kObrigatorios) {
    if (!campo(o[0]).trimmed().isEmpty() || !OpcaoAtiva(QLatin1String(o[1]))) continue;
    faltando(QString::fromUtf8(o[2]));
    recusado = true;
  }
  if (recusado) return false;

  const QString fantasia = campo("Fantasia");
  try {
    // Told after the write ended: no message waits with rows locked.
    const QString jaCadastrado = RepetirEscrita([&](EscritaRede& escrita) {
      TConexao& rede = escrita.Conexao();
      const struct {
        const char* coluna;
        QString valor;
        bool numero;
      } duplicados[] = {{"fantasia", fantasia, false}, {"cpf", cpf, true}, {"cgc", cgc, true}};
      for (const auto& d : duplicados) {
        if (d.numero && !temNumero(d.valor)) continue;
        if (valorAtendimento(rede,
                             QStringLiteral("select count(*) from cliente where ") + QLatin1String(d.coluna) +
                                 QStringLiteral("=:valor"),
                             QStringLiteral("valor"), d.valor)
                .toInt() > 0) {
          return d.valor;
        }
      }
      TConsulta ultimo(&rede);
      ultimo.SetSQL(QStringLiteral("select coalesce(max(id_cliente),0)+1 from cliente"));
      ultimo.Open();
      const qint64 id = ultimo.Fields(0).AsString().toLongLong();

      static const char* const kColunasCliente[][2] = {
          {"fantasia", "Fantasia"}, {"nome", "Nome"}, {"atividade", "Atividade"}, {"extra1", "Extra1"},
          {"extra2", "Extra2"}, {"ciente", "Ciente"}, {"empresa", "Empresa"}, {"apelido", "Apelido"},
          {"tipocli", "TipoCli"}, {"planosaude", "PlanoSaude"}, {"Indicacao", "Indicacao"}, {"historico", "Historico"},
          {"Identidade", "Identidade"}, {"cpf", "CPF"}, {"cgc", "CGC"}, {"inscricaoestadual", "InscricaoEstadual"},
          {"endereco", "Endereco"}, {"numero", "numero"}, {"bairro", "Bairro"}, {"codigo", "codigo"},
          {"cidade", "Cidade"}, {"uf", "UF"}, {"estado", "Estado"}, {"cep", "CEP"},
          {"foneresidencial", "FoneResidencial"}, {"fax", "FAX"}, {"email", "Email"}, {"vendedor", "Vendedor"},
          {"inscricaomunicipal", "InscricaoMunicipal"}};
      QStringList colunas{QStringLiteral("id_cliente"), QStringLiteral("clientedesde"), QStringLiteral("nascimento"),
                          QStringLiteral("aniversario"), QStringLiteral("fonecomercial")};
      QStringList valores{QString::number(id), QLatin1Char('\'') + QDate::currentDate().toString(Qt::ISODate) +
                                                    QLatin1Char('\''),
                          DataSql(campo("Nascimento")), DataSql(campo("Aniversario")), QStringLiteral(":fonecomercial")};
      for (const auto& c : kColunasCliente) {
        colunas << QLatin1String(c[0]);
        valores << QLatin1Char(':') + QString::fromLatin1(c[1]).toLower();
      }
      TConsulta i(&rede);
      i.SetSQL(QStringLiteral("insert into cliente (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (") +
               valores.join(QLatin1Char(',')) + QLatin1Char(')'));
      for (const auto& c : kColunasCliente) i.ParamByName(QString::fromLatin1(c[1]).toLower()) = campo(c[1]);
      // The business phone and the mobile, "/" only between two of them.
      QStringList fones;
      for (const char* f : {"FoneComercial", "Celular"})
        if (!campo(f).trimmed().isEmpty()) fones << campo(f).trimmed();
      i.ParamByName(QStringLiteral("fonecomercial")) = fones.join(QLatin1Char('/'));
      escrita.Executar(i);
      return QString();
    });
    if (!jaCadastrado.isNull()) {
      MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", [") + jaCadastrado +
                          QStringLiteral("] já cadastrado em cliente !!!"),
                      kAtencao, QStringLiteral("OK"));
      return false;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(", não foi possível converter [") + fantasia +
                        QStringLiteral("] em cliente: ") + e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  RegistraLog(QStringLiteral("Cenversão"),
              QStringLiteral("Conversão de Cliente Potencial [") + fantasia + QStringLiteral("] em Cliente Definitivo."));
  return true;
}

bool TFormProceda::AbrirAtividadeTessara(const QString& documento, const QString& cliente) {
  // The document without its tag ("Fin=") and record number ("[77]").
  const int colchete = documento.indexOf(QLatin1Char('['));
  const QString semMarca = documento.mid(4, colchete < 0 ? -1 : colchete - 4);
  QString recno;
  try {
    for (const QString& objeto : {documento, semMarca}) {
      recno = valorAtendimento(VarnelRede, QStringLiteral("select recno from atendcli where objeto=:objeto limit 1"),
                               QStringLiteral("objeto"), objeto);
      if (!recno.isEmpty()) break;
    }
  } catch (const ErroBanco& e) {
    RegistraLog(QStringLiteral("localizar atividade"), e.Mensagem);
  }
  if (!Vizinhos().ChamarModulo) return true;
  if (!recno.isEmpty())
    Vizinhos().ChamarModulo(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostrarAtividade"), {recno});
  else
    Vizinhos().ChamarModulo(QStringLiteral("TTessaraOrganizerGestaoAtividade.IncluirAtividade"), {documento, cliente});
  return true;
}
