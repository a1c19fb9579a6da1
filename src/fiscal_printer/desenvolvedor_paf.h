// The developer of the program as the PAF-ECF files and reports identify it
// (constants of the system).
#pragma once

#include <QString>

struct TDesenvolvedorPaf {
  QString Cnpj, InscricaoEstadual, InscricaoMunicipal, RazaoSocial, NomeFantasia, Endereco, Bairro, Cep, Cidade,
      Uf, Telefone, Contato;
  // The certified MD5 of the main executable and the language it is written in.
  QString Md5Executavel, Linguagem;
};

const TDesenvolvedorPaf& DesenvolvedorPaf();
